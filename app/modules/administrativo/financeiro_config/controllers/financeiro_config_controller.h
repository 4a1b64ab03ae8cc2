#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// "Crediário": the financial settings' row read into the record being edited, saved back as
// the one row, and never deleted. Without a record (a failed read) the values show the
// defaults, the setters change nothing and saving writes nothing.
class FinanceiroConfigController : public IFormController {
    Q_OBJECT
public:
    explicit FinanceiroConfigController(std::shared_ptr<FinanceiroConfigService> service);

    // Simple interest when there is no record or its stored kind is unknown.
    EnumTipoJuros tipoJuros() const;
    double jurosPercentual() const { return config_ ? config_->jurosPercentual : 0; }
    double multaPercentual() const { return config_ ? config_->multaPercentual : 0; }
    int diasCarencia() const { return config_ ? config_->carencia : 0; }
    const std::optional<FinanceiroConfigDto>& config() const { return config_; }

    // Each writes its field of the record and answers the value; none without a record.
    std::optional<EnumTipoJuros> setTipoJuros(EnumTipoJuros tipo);
    std::optional<double> setJurosPercentual(double valor);
    std::optional<double> setMultaPercentual(double valor);
    std::optional<int> setDiasCarencia(int dias);

    // Off the user-interface thread: the stored row, or no record when it cannot be read.
    void load() override;
    void save() override;
    // Always refused: the settings are one row that stays.
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    void afterSave() override;

private:
    std::shared_ptr<FinanceiroConfigService> service_;
    std::optional<FinanceiroConfigDto> config_;
};
