/*
 * Switches centralised sync on and off, keeping the application's state, the stored record and the
 * screen in step. Activation checks the company's data, fetches or creates its cloud record, runs
 * the initial sync and reloads; a reset stops sync and clears the activation, and an abort first
 * goes back to the restore point. These blocking methods reach application state through
 * `naInterface` and do their service calls outside it. `save` stores whatever the application
 * state holds, so that state has to be changed before it is called.
 */
#include "app/modules/administrativo/base_centralizada/controllers/sincronizacao_base_centralizada_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/exceptions/ip_servidor_local_nao_informado.h"
#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

SincronizacaoBaseCentralizadaController::SincronizacaoBaseCentralizadaController(
    std::shared_ptr<BaseCentralizadaService> service, std::shared_ptr<DispositivoClienteService> dispositivos,
    AppController& app, std::shared_ptr<ConfiguracaoCatalogoService> catalogo)
    : service_(std::move(service)),
      dispositivos_(std::move(dispositivos)),
      app_(app),
      catalogo_(std::move(catalogo)),
      dispositivo_(std::make_unique<DispositivoClienteStore>()) {}

// Callers pass lambdas that fill their locals by reference and read them on the next line, so this
// must not return before `work` has run.
void SincronizacaoBaseCentralizadaController::naInterface(const std::function<void()>& work) {
    OffUiThread::runOnThreadOf(this, work);
}

BaseCentralizadaStore& SincronizacaoBaseCentralizadaController::baseCentralizada() const { return app_.baseCentralizada(); }

int SincronizacaoBaseCentralizadaController::qtdDadosEnviar() const { return app_.sincInfo().qtdDados(); }

bool SincronizacaoBaseCentralizadaController::exigeLogin() const { return !app_.verificaOperadorLogado(); }

// Copies the values into the existing store, so references to `dispositivo_` stay valid.
void SincronizacaoBaseCentralizadaController::setDispositivoCliente(const DispositivoClienteStore& store) {
    dispositivo_->fromDto(store.toDto());
    emit changed();
}

void SincronizacaoBaseCentralizadaController::setLoading(bool value) {
    naInterface([&] {
        isLoading_ = value;
        emit changed();
    });
}

void SincronizacaoBaseCentralizadaController::setProcessando(bool value) {
    naInterface([&] {
        processando_ = value;
        emit changed();
    });
}

// Works in three steps: read the inputs on the interface thread, query the device on the calling
// thread, then publish all results in one hop so the screen doesn't see half of them.
void SincronizacaoBaseCentralizadaController::load() {
    setLoading(true);
    try {
        std::optional<DadosEmpresaDto> empresa;
        QString idDispositivo;
        nlohmann::ordered_json info;
        naInterface([&] {
            empresa = app_.carregarDadosEmpresa();
            idDispositivo = baseCentralizada().idDispositivo();
            info = app_.deviceInfo();
        });
        const std::optional<DispositivoClienteDto> dispositivo = dispositivos_->getByIdDispositivo(idDispositivo);
        naInterface([&] {
            dadosEmpresa_ = empresa;
            dispositivo_->fromDto(dispositivo);
            deviceInfo_ = info;
            // Device info that isn't an object, lacks the key or holds a non-text value gives an
            // empty serial: {"serial": 123} ends as "".
            const auto serial = info.is_object() ? info.find("serial") : info.end();
            serial_ = serial != info.end() && serial->is_string() ? QString::fromStdString(serial->get<std::string>())
                                                                  : QString();
        });
    } catch (...) {
        // Cleared on the failure path too, or the screen would stay in its loading state.
        setLoading(false);
        throw;
    }
    setLoading(false);
}

void SincronizacaoBaseCentralizadaController::save() {
    BaseCentralizadaDto record;
    naInterface([&] { record = baseCentralizada().toDto(); });
    const BaseCentralizadaDto salvo = service_->saveOrUpdate(record);
    // The record returned by the service, not the one sent, becomes the application's.
    naInterface([&] { app_.atualizarInstanciaBaseCentralizada(salvo); });
}

void SincronizacaoBaseCentralizadaController::invalidarCachesEmpresa() { service_->invalidarCachesEmpresa(); }

// Leaves its answer in `empresaCadastrada` and `cargaInicialRealizada`. Company data must be
// loaded first, otherwise the lookup runs with an empty document number.
void SincronizacaoBaseCentralizadaController::verificaCadastroCloud() {
    const QString cpfCnpj = dadosEmpresa_ ? dadosEmpresa_->cpfCnpj : QString();
    empresaCadastrada = service_->empresaCadastrada(cpfCnpj);
    if (empresaCadastrada) {
        const QString idEmpresa = service_->buscarIdsCloud().first;
        cargaInicialRealizada = service_->verificarCargaInicialRealizada(idEmpresa);
        return;
    }
    bool redeLocal = false;
    naInterface([&] { redeLocal = baseCentralizada().redeLocal(); });
    // The server is asked only on a local network; in the cloud an unknown company goes straight
    // on to registration.
    if (redeLocal && !service_->podeCadastrarNaRedeLocal())
        throw AppException(QStringLiteral("Já existe uma empresa ativa neste servidor da rede local."));
    cargaInicialRealizada = false;
}

// While an activation runs and the record is syncing but not yet active, the store's own status is
// overridden: `cargaInicial` true shows downloading, false shows sending. In every other case the
// store decides.
EnumStatusCloud SincronizacaoBaseCentralizadaController::statusExibido() const {
    const BaseCentralizadaStore& base = baseCentralizada();
    if (processando_ && base.sincronizando() && !base.ativada())
        return base.cargaInicial() ? EnumStatusCloud::sincronizandoBaixandoDados : EnumStatusCloud::sincronizandoEnviandoDados;
    return base.displayStatusCloud();
}

// Logs the state found at the time of the call, so it belongs after the change it reports. A
// failed activation that left sync off is logged as "Desabilitada".
void SincronizacaoBaseCentralizadaController::registrarLog() {
    bool ativada = false;
    naInterface([&] { ativada = baseCentralizada().ativada(); });
    Logger::saveBaseCentralizadaHabilitadaDesabilitada(ativada ? QStringLiteral("Habilitada")
                                                               : QStringLiteral("Desabilitada"));
}

void SincronizacaoBaseCentralizadaController::ativarBaseCentralizada(LoadingDialogController& progress) {
    setProcessando(true);
    // The first failure is held back so that the reload, the log and the end of processing still
    // happen, and is rethrown last.
    std::exception_ptr falha;
    try {
        // Both local requirements are checked before any service call, so a missing e-mail or
        // address fails without side effects there.
        if (!dadosEmpresa_ || dadosEmpresa_->email.trimmed().isEmpty())
            throw AppException(QStringLiteral(
                "O Campo e-mail no cadastro da empresa é obrigatório para ativar a sincronização com a nuvem."));
        bool semIp = false;
        naInterface([&] { semIp = baseCentralizada().redeLocal() && baseCentralizada().ipServidorLocal().trimmed().isEmpty(); });
        if (semIp) throw IpServidorLocalNaoInformado();
        invalidarCachesEmpresa();
        verificaCadastroCloud();
        if (empresaCadastrada) {
            progress.setMessage(QStringLiteral("Buscando cadastro da sua empresa..."));
            const BaseCentralizadaDto record = service_->buscarCadastroNoCloud(deviceInfo_);
            naInterface([&] { app_.atualizarInstanciaBaseCentralizada(record); });
        } else {
            progress.setMessage(QStringLiteral("Cadastrando sua empresa..."));
            const BaseCentralizadaDto record = service_->cadastrarBaseCentralizada(deviceInfo_);
            naInterface([&] { app_.atualizarInstanciaBaseCentralizada(record); });
            // Registration yields the device id, so the device can be looked up only now.
            const std::optional<DispositivoClienteDto> dispositivo = dispositivos_->getByIdDispositivo(record.idDispositivo);
            naInterface([&] { dispositivo_->fromDto(dispositivo); });
        }
        BaseCentralizadaDto record;
        // Read again from the application state, which both branches have just updated, so the
        // initial sync starts from the record in force.
        naInterface([&] { record = baseCentralizada().toDto(); });
        service_->realizarSincronizacaoInicial(progress, record);
        progress.setMessage(QStringLiteral("Finalizando..."));
        // Reached only when the initial sync succeeded; a failure before this leaves the operator
        // in place.
        naInterface([&] {
            app_.atualizarInstanciaBaseCentralizada();
            app_.limpaInformacoesOperador();
            app_.setOperador(std::nullopt);
        });
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        load();
    } catch (...) {
        // A reload failure is reported only if activation itself went well; otherwise it would
        // hide the original cause.
        if (!falha) falha = std::current_exception();
    }
    registrarLog();
    setProcessando(false);
    if (falha) std::rethrow_exception(falha);
}

// `perguntar` is called at most once, on the calling thread. Only an explicit true goes on; false
// and an empty answer both return before anything has changed.
void SincronizacaoBaseCentralizadaController::resetarBaseCentralizada(
    const std::function<std::optional<bool>()>& perguntar) {
    setProcessando(true);
    try {
        std::optional<ConfiguracaoCatalogoDto> catalogo = catalogo_ ? catalogo_->get() : std::nullopt;
        QString idDispositivo;
        naInterface([&] { idDispositivo = baseCentralizada().idDispositivo(); });
        // The question matters only when this device does the catalogue's polling: with polling on
        // "A", device "A" is asked, while "B" goes on and leaves the catalogue enabled.
        if (catalogo && (catalogo->habilitado || catalogo->menuDigitalHabilitado) &&
            catalogo->idDispositivoPolling == idDispositivo) {
            if (perguntar() != true) {
                setProcessando(false);
                return;
            }
            try {
                catalogo->setHabilitar(false);
                catalogo_->saveOrUpdate(*catalogo);
            } catch (const std::exception& e) {
                // Switching the catalogue off must not keep sync on.
                Logger::saveLogFile(e, QString());
            }
        }
        // Sync is stopped before its state is cleared, and the cleared state is then saved and
        // logged in that order.
        service_->stop_sync();
        naInterface([&] {
            baseCentralizada().setAtributosSincronizacaoDesativada();
            app_.sincInfo().reset();
        });
        save();
        registrarLog();
    } catch (...) {
        setProcessando(false);
        throw;
    }
    setProcessando(false);
}

void SincronizacaoBaseCentralizadaController::abortarSincronizacao() {
    // Restoring comes first, so the deactivation saved below isn't rolled back by it. If the
    // restore throws, neither the state nor the record is changed here.
    SQFlitePontoDeRestauracao::restaurar();
    naInterface([&] { baseCentralizada().setAtributosSincronizacaoDesativada(); });
    save();
}
