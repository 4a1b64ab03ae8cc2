/*
 * Builds the live models of a return from its records, writing the loaded values straight into the
 * store's fields and turning the supplier and the lines into models of their own.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/factories/devolucao_fornecedor_store_factory.h"

#include "app/modules/fornecedor/factories/fornecedor_factory.h"

std::shared_ptr<DevolucaoFornecedorStore> DevolucaoFornecedorStoreFactory::novo() {
    return std::make_shared<DevolucaoFornecedorStore>();
}

// The base fields go in through the constructor because they identify the record; the rest is
// filled in afterwards on the finished store.
std::shared_ptr<DevolucaoFornecedorStore> DevolucaoFornecedorStoreFactory::fromDto(const DevolucaoFornecedorDto& d) {
    BaseStoreFields base;
    base.fromBaseDtoFields(d.base);
    auto store = std::make_shared<DevolucaoFornecedorStore>(std::move(base));
    store->idNotaFiscal_ = d.idNotaFiscal;
    store->idNotaFiscalRessarcimento_ = d.idNotaFiscalRessarcimento;
    // A record without a supplier leaves the field as the constructor made it, so readers must
    // expect a return with none.
    if (d.fornecedor) store->fornecedor_ = FornecedorFactory::fromDto(*d.fornecedor);
    store->infCpl_ = d.infCpl;
    store->gerarInfCplAuto_ = d.gerarInfCplAuto.value_or(true);
    store->dataEmissaoNFe_ = d.dataHoraEmissao;
    store->serieNFe_ = d.serieNfe;
    store->numeroNFe_ = d.numeroNfe;
    store->dataEmissaoNFeRessarcimento_ = d.dataHoraEmissaoRessarcimento;
    store->serieNFeRessarcimento_ = d.serieNfeRessarcimento;
    store->numeroNFeRessarcimento_ = d.numeroNfeRessarcimento;
    store->operador_ = d.operador;
    // Lines keep the record's order, and a record without lines leaves the list as constructed.
    for (const DevolucaoFornecedorItemDto& item : d.itens) store->itens_ << DevolucaoFornecedorItemStoreFactory::fromDto(item);
    return store;
}

std::shared_ptr<DevolucaoFornecedorItemStore> DevolucaoFornecedorItemStoreFactory::fromDto(const DevolucaoFornecedorItemDto& item) {
    return std::make_shared<DevolucaoFornecedorItemStore>(item);
}
