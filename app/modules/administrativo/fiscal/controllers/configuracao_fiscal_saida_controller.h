#pragma once

#include <memory>

#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/modules/administrativo/fiscal/stores/configuracao_fiscal_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// "Configuração fiscal padrão": the stored rules being edited, with the CSOSN and CST chosen on
// the page kept apart until the save copies them into the record.
class ConfiguracaoFiscalSaidaController : public IFormController {
    Q_OBJECT
public:
    explicit ConfiguracaoFiscalSaidaController(std::shared_ptr<ConfiguracaoFiscalService> service)
        : service_(std::move(service)) {}

    // None when no live row exists.
    const std::shared_ptr<ConfiguracaoFiscalStore>& configFiscal() const { return configFiscal_; }
    const std::optional<SituacaoTributariaIcmsDto>& sitTribIcms() const { return sitTribIcms_; }
    const std::optional<SituacaoTributariaPisCofinsDto>& sitTribPisCofins() const { return sitTribPisCofins_; }
    void setSitTribIcms(const std::optional<SituacaoTributariaIcmsDto>& row);
    void setSitTribPisCofins(const std::optional<SituacaoTributariaPisCofinsDto>& row);
    bool isCsosn500() const { return sitTribIcms_ && sitTribIcms_->codigo == QLatin1String("500"); }

    // Off the user-interface thread.
    void load() override;
    // Without a live row nothing is stored. Answers whether something was.
    bool salvar();
    void save() override { salvar(); }
    void deleteRecord() override {}
    bool canDelete() const override { return false; }
    void afterSave() override;

signals:
    void selecaoChanged();

private:
    std::shared_ptr<ConfiguracaoFiscalService> service_;
    std::shared_ptr<ConfiguracaoFiscalStore> configFiscal_ = ConfiguracaoFiscalStoreFactory::novo();
    std::optional<SituacaoTributariaIcmsDto> sitTribIcms_;
    std::optional<SituacaoTributariaPisCofinsDto> sitTribPisCofins_;
};
