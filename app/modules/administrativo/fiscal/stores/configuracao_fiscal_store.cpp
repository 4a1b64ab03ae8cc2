#include "app/modules/administrativo/fiscal/stores/configuracao_fiscal_store.h"

ConfiguracaoFiscalDto ConfiguracaoFiscalStore::toDto() const {
    ConfiguracaoFiscalDto record;
    record.base = base.toBaseDtoFields();
    record.sitTribIcms = sitTribIcms_;
    record.pRedBcEfetIcms = pRedBcEfetIcms_;
    record.pAliqEfetIcms = pAliqEfetIcms_;
    record.sitTribPisCofins = sitTribPisCofins_;
    record.cClassTrib = cClassTrib_;
    record.pIbsUf = pIbsUf_;
    record.pRedAliqIbsUf = pRedAliqIbsUf_;
    record.pCbs = pCbs_;
    record.pRedAliqCbs = pRedAliqCbs_;
    return record;
}

QString ConfiguracaoFiscalStore::toString() const {
    const auto n = [](const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("null"); };
    return QStringLiteral("ConfiguracaoFiscalStore{sitTribIcms: %1, pRedBcEfetIcms: %2, pAliqEfetIcms: %3, "
                          "sitTribPisCofins: %4, cClassTrib: %5, pIbsUf: %6, pRedAliqIbsUf: %7, pCbs: %8, pRedAliqCbs: %9}")
        .arg(sitTribIcms_ ? sitTribIcms_->codigo : QStringLiteral("null"), n(pRedBcEfetIcms_), n(pAliqEfetIcms_),
             sitTribPisCofins_ ? sitTribPisCofins_->codigo : QStringLiteral("null"),
             cClassTrib_.isNull() ? QStringLiteral("null") : cClassTrib_, n(pIbsUf_), n(pRedAliqIbsUf_), n(pCbs_),
             n(pRedAliqCbs_));
}

std::shared_ptr<ConfiguracaoFiscalStore> ConfiguracaoFiscalStoreFactory::novo() {
    return std::make_shared<ConfiguracaoFiscalStore>();
}

std::shared_ptr<ConfiguracaoFiscalStore> ConfiguracaoFiscalStoreFactory::fromDto(
    const std::optional<ConfiguracaoFiscalDto>& record) {
    if (!record) return nullptr;
    auto store = std::make_shared<ConfiguracaoFiscalStore>();
    store->base.fromBaseDtoFields(record->base);
    store->setSitTribIcms(record->sitTribIcms);
    store->setPRedBcEfetIcms(record->pRedBcEfetIcms);
    store->setPAliqEfetIcms(record->pAliqEfetIcms);
    store->setSitTribPisCofins(record->sitTribPisCofins);
    store->setCClassTrib(record->cClassTrib);
    store->setPIbsUf(record->pIbsUf);
    store->setPRedAliqIbsUf(record->pRedAliqIbsUf);
    store->setPCbs(record->pCbs);
    store->setPRedAliqCbs(record->pRedAliqCbs);
    return store;
}
