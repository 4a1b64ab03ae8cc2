#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_mesas_comandas/stores/config_mesas_comandas_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The tables-and-tabs settings screen's controller. The edits stay in `config` until the save,
// which refuses to switch the service off while any service is open, or to change the mode
// while a table or tab has one. In the first-steps flow the save stores the settings only when
// the service is on, and then moves on to the next step.
class ConfigMesasComandasController : public IFormController {
    Q_OBJECT
public:
    ConfigMesasComandasController(std::shared_ptr<IConfigMesasComandasService> service,
                                  std::shared_ptr<IVendaAtendimentoService> atendimentos);

    ConfigMesasComandasStore& config() const { return *config_; }
    void setPrimeirosPassos(bool primeirosPassos) { primeirosPassos_ = primeirosPassos; }
    bool primeirosPassos() const { return primeirosPassos_; }

    void setTipoAtendimento(EnumTipoAtendimentoConfig tipo);
    void setHabilitado(bool habilitado);
    void setLimiteConsumoHabilitado(std::optional<bool> habilitado);
    void setPedirLocalizacao(std::optional<bool> pedir);
    bool setFormChange();

    void configurarMesas();
    void configurarComandas();
    void configurarTaxasServico();
    // The operator step of the first-steps flow.
    void proximaEtapa();

    void load() override;
    void save() override;
    // The settings are never deleted.
    void deleteRecord() override;
    bool canDelete() const override { return false; }
    // Outside the first steps the screen closes; in them the flow moves on.
    void afterSave() override;

signals:
    // `config` was replaced by another store (loaded or saved).
    void configChanged();

private:
    void replaceConfig(std::shared_ptr<ConfigMesasComandasStore> config);

    std::shared_ptr<IConfigMesasComandasService> service_;
    std::shared_ptr<IVendaAtendimentoService> atendimentos_;
    std::shared_ptr<ConfigMesasComandasStore> config_;
    // The mode as last loaded, none before a stored row was read.
    std::optional<EnumTipoAtendimentoConfig> tipoCarregado_;
    bool primeirosPassos_ = false;
};
