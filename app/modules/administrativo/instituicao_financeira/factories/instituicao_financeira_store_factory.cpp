#include "app/modules/administrativo/instituicao_financeira/factories/instituicao_financeira_store_factory.h"

std::shared_ptr<InstituicaoFinanceiraStore> InstituicaoFinanceiraStoreFactory::novo() {
    return std::make_shared<InstituicaoFinanceiraStore>(BaseStoreFields(), QStringLiteral(""), QStringLiteral(""));
}

std::shared_ptr<InstituicaoFinanceiraStore> InstituicaoFinanceiraStoreFactory::fromDto(const InstituicaoFinanceiraDto& record) {
    BaseStoreFields base;
    base.fromBaseDtoFields(record.base);
    return std::make_shared<InstituicaoFinanceiraStore>(base, record.nome, record.cnpj, record.padrao);
}

InstituicaoFinanceiraDto InstituicaoFinanceiraStoreFactory::toDto(const InstituicaoFinanceiraStore& store) {
    InstituicaoFinanceiraDto record;
    record.base = store.base().toBaseDtoFields();
    record.nome = store.nome();
    record.cnpj = store.cnpj();
    record.padrao = store.padrao();
    return record;
}
