/*
 * Builds the supplier's editable store, either blank or from a record, and gets a blank record by
 * converting a blank store, so both kinds of new supplier share the same defaults.
 */
#include "app/modules/fornecedor/factories/fornecedor_factory.h"

namespace FornecedorFactory {

std::shared_ptr<FornecedorStore> newStore() {
    return std::make_shared<FornecedorStore>(BaseStoreFields(), QStringLiteral(""), nullptr, QString(), QString(),
                                             QStringLiteral(""), QStringLiteral(""));
}

std::shared_ptr<FornecedorStore> fromDto(const FornecedorDto& fornecedor) {
    BaseStoreFields base;
    base.fromBaseDtoFields(fornecedor.base);
    auto endereco = std::make_shared<EnderecoStore>();
    endereco->fromDto(fornecedor.endereco);
    // Several neighbouring arguments are plain strings, so the compiler would not notice two of
    // them swapped; the order is document, address, phone, state registration, trade name, company
    // name.
    return std::make_shared<FornecedorStore>(base, fornecedor.cpfCnpj, std::move(endereco), fornecedor.fone,
                                             fornecedor.inscricaoEstadual, fornecedor.nomeFantasia,
                                             fornecedor.razaoSocial);
}

FornecedorDto newDto() { return newStore()->toDto(); }

}  // namespace FornecedorFactory
