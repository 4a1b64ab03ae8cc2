/*
 * Loads the stored fiscal rules into an editable store and writes them back together with the
 * codes chosen on the page. `load` replaces the initial blank store and copies its two codes out;
 * `salvar` copies them back before storing.
 */
#include "app/modules/administrativo/fiscal/controllers/configuracao_fiscal_saida_controller.h"

#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"

void ConfiguracaoFiscalSaidaController::setSitTribIcms(const std::optional<SituacaoTributariaIcmsDto>& row) {
    sitTribIcms_ = row;
    emit selecaoChanged();
}

void ConfiguracaoFiscalSaidaController::setSitTribPisCofins(const std::optional<SituacaoTributariaPisCofinsDto>& row) {
    sitTribPisCofins_ = row;
    emit selecaoChanged();
}

void ConfiguracaoFiscalSaidaController::load() {
    const LoadingScope carregando(*this);
    configFiscal_ = ConfiguracaoFiscalStoreFactory::fromDto(service_->get());
    if (configFiscal_) {
        sitTribIcms_ = configFiscal_->sitTribIcms();
        sitTribPisCofins_ = configFiscal_->sitTribPisCofins();
    }
}

bool ConfiguracaoFiscalSaidaController::salvar() {
    if (!configFiscal_) return false;
    configFiscal_->setSitTribIcms(sitTribIcms_);
    configFiscal_->setSitTribPisCofins(sitTribPisCofins_);
    // The two effective ICMS percentages are kept only with CSOSN 500. With 102, for example,
    // values typed earlier are cleared so that they don't stay in the record.
    if (!isCsosn500()) {
        configFiscal_->setPAliqEfetIcms(std::nullopt);
        configFiscal_->setPRedBcEfetIcms(std::nullopt);
    }
    service_->saveOrUpdate(configFiscal_->toDto());
    return true;
}

void ConfiguracaoFiscalSaidaController::afterSave() { Navigator::instance().popRoute(); }
