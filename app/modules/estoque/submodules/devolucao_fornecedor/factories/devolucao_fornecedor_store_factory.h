#pragma once

#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/stores/devolucao_fornecedor_store.h"

// The builders of return models from their records.
class DevolucaoFornecedorStoreFactory {
public:
    // A new return: a fresh id, no times, the additional information built automatically, no
    // lines.
    static std::shared_ptr<DevolucaoFornecedorStore> novo();
    // Every field of the record; a record that leaves the automatic information unset builds
    // it automatically.
    static std::shared_ptr<DevolucaoFornecedorStore> fromDto(const DevolucaoFornecedorDto& devolucao);
};

namespace DevolucaoFornecedorItemStoreFactory {
std::shared_ptr<DevolucaoFornecedorItemStore> fromDto(const DevolucaoFornecedorItemDto& item);
}  // namespace DevolucaoFornecedorItemStoreFactory
