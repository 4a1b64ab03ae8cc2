/*
 * Holds the settings being edited in a store and moves them between the screen and the services.
 * load() and save() work with a plain record and touch the controller's own state only through
 * OffUiThread::runOnThreadOf, so the service calls stay outside those hops. The mode last loaded
 * or saved is kept beside the store, for save() to tell whether the user changed it.
 */
#include "app/modules/administrativo/config_mesas_comandas/controllers/config_mesas_comandas_controller.h"

#include "app/modules/administrativo/config_mesas_comandas/factories/config_mesas_comandas_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_utils/exceptions/app_exception.h"

// Starts with a new store, so config() has something to refer to before load() runs or when no row
// is stored.
ConfigMesasComandasController::ConfigMesasComandasController(std::shared_ptr<IConfigMesasComandasService> service,
                                                             std::shared_ptr<IVendaAtendimentoService> atendimentos)
    : service_(std::move(service)), atendimentos_(std::move(atendimentos)), config_(ConfigMesasComandasStoreFactory::novo()) {}

void ConfigMesasComandasController::setTipoAtendimento(EnumTipoAtendimentoConfig tipo) {
    config_->setTipoAtendimento(tipo);
    setFormChange();
}

void ConfigMesasComandasController::setHabilitado(bool habilitado) {
    config_->setHabilitado(habilitado);
    setFormChange();
}

void ConfigMesasComandasController::setLimiteConsumoHabilitado(std::optional<bool> habilitado) {
    // A missing value counts as off, here and in setPedirLocalizacao.
    config_->limiteConsumo().setLimiteConsumoHabilitado(habilitado.value_or(false));
    setFormChange();
}

void ConfigMesasComandasController::setPedirLocalizacao(std::optional<bool> pedir) {
    config_->setPedirLocalizacaoComanda(pedir.value_or(false));
    setFormChange();
}

bool ConfigMesasComandasController::setFormChange() {
    setFormChanged(true);
    return true;
}

// The relative paths of these three methods match the submodules mounted by
// ConfigMesasComandasModule.
void ConfigMesasComandasController::configurarMesas() { Modular::instance().pushNamed(QStringLiteral("./mesa_config")); }

void ConfigMesasComandasController::configurarComandas() {
    Modular::instance().pushNamed(QStringLiteral("./comanda_config"));
}

void ConfigMesasComandasController::configurarTaxasServico() {
    Modular::instance().pushNamed(QStringLiteral("./taxa_servico"));
}

void ConfigMesasComandasController::proximaEtapa() {
    Modular::instance().pushNamed(QStringLiteral("/operador/primeiros_passos"),
                                  {{QStringLiteral("pode_salvar_somente_administrador"), true}});
}

void ConfigMesasComandasController::load() {
    const LoadingScope carregando(*this);
    // With no stored row the new store stays and tipoCarregado_ remains empty, so the first save
    // skips the check for a changed mode.
    if (const std::optional<ConfigMesasComandasDto> config = service_->get()) {
        std::shared_ptr<ConfigMesasComandasStore> store = ConfigMesasComandasStoreFactory::fromDto(*config);
        OffUiThread::runOnThreadOf(this, [&] {
            tipoCarregado_ = config->tipoAtendimento;
            replaceConfig(std::move(store));
        });
    }
}

void ConfigMesasComandasController::save() {
    ConfigMesasComandasDto config;
    std::optional<EnumTipoAtendimentoConfig> tipoCarregado;
    // Copies the form and the loaded mode in one hop, so the checks and the save below work on one
    // consistent picture. The locals are filled by reference, so the hop must be over before they
    // are read.
    OffUiThread::runOnThreadOf(this, [&] {
        config = ConfigMesasComandasStoreFactory::toDto(*config_);
        tipoCarregado = tipoCarregado_;
    });
    // Comes before the checks, so a first-steps save with the service off neither stores anything
    // nor fails over open services.
    if (primeirosPassos_ && !config.habilitado) return;
    if (!config.habilitado && atendimentos_->existsAtendimentoAberto())
        throw AppException(QStringLiteral("Não é permitido desabilitar com atendimentos em aberto."));
    // The open services are looked up only if the mode differs: loaded as tables and saved as
    // tabs, it is refused while a table or tab is open. The message names the loaded mode, not the
    // new one.
    if (tipoCarregado && *tipoCarregado != config.tipoAtendimento && atendimentos_->existsAtendimentoAbertoEmMesaOuComanda())
        throw AppException(QStringLiteral("Não é permitido alterar o tipo de atendimento com ") +
                           EnumTipoAtendimentoConfigHelper::descricao(*tipoCarregado).toLower() +
                           QStringLiteral(" abertas."));
    const ConfigMesasComandasDto salva = service_->saveOrUpdate(config);
    std::shared_ptr<ConfigMesasComandasStore> store = ConfigMesasComandasStoreFactory::fromDto(salva);
    OffUiThread::runOnThreadOf(this, [&] {
        // The saved mode becomes the one to compare with, so a second save without a change isn't
        // taken for a switch.
        tipoCarregado_ = salva.tipoAtendimento;
        replaceConfig(std::move(store));
    });
}

void ConfigMesasComandasController::deleteRecord() {
    throw AppException(QStringLiteral("Não é possível excluir a configuração de mesas e comandas"));
}

void ConfigMesasComandasController::afterSave() {
    if (primeirosPassos_)
        proximaEtapa();
    else
        Navigator::instance().popRoute();
}

void ConfigMesasComandasController::replaceConfig(std::shared_ptr<ConfigMesasComandasStore> config) {
    // Swapped before the signal, so listeners that call config() get the new store. References
    // taken from config() earlier belong to the old one and must be fetched again.
    config_ = std::move(config);
    emit configChanged();
}
