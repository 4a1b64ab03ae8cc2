#pragma once

#include <QList>

#include "app/modules/estoque/submodules/devolucao_fornecedor/dtos/devolucao_fornecedor_dto.h"
#include "app/shared/repositories/parent_table_repository_local.h"

// The stored returns to suppliers with their lines, as the returns service and the sync of the
// centralised base read and write them.
class IDevolucaoFornecedorRepositoryLocal : public ParentTableRepositoryLocal<DevolucaoFornecedorDto> {
public:
    using ParentTableRepositoryLocal<DevolucaoFornecedorDto>::ParentTableRepositoryLocal;
    // The live returns the filter takes, newest first, with their live lines' count and worth.
    virtual QList<DevolucaoFornecedorSimpleDto> getDevolucoesSimple(const FiltroDevolucoesFornecedor& filtro) const = 0;
};
