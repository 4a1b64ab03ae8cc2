/*
 * Holds the state the whole application shares, such as the operator, permissions, company data,
 * invoice settings, cloud state and kiosk lock, and signals its changes. Construction makes the
 * object the current controller and installs stores and hooks that other classes reach statically;
 * destruction takes them back. load() then queues the start-up reads through startTask, which logs
 * a failing task so that the next still runs. Network calls and slow counts go to workers, and
 * their completion steps update the members. The operator checks share permitido() and throw when
 * the action is refused.
 */
#include "app/app_controller.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QtConcurrentRun>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/resposta_oskel_api.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/configuration_manager.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/api/oskel_api.h"
#include "app/shared/classes/novidades_da_versao.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/modules/app_config/data_loader/device_info_loader.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/plugins/wakelock_plugin.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_dados.h"
#include "app/shared/utils/logger.h"
#include "pkg_pos/src/i_pos.h"
#include "pkg_utils/exceptions/expired_certificate_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/worker_pool.h"

namespace app_controller {
// Not an owner: the constructor points it at the newest controller, and the destructor clears it
// only while it still points at the one being destroyed.
AppController* current = nullptr;

// Writes a worker's failure to the daily log; `desconhecida` names one that is no exception.
void registrarFalha(std::exception_ptr failure, const QString& desconhecida) {
    // Rethrowing is the way to reach the type behind an exception_ptr. The pointer must not be
    // null, so callers test it before coming here.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    } catch (...) {
        Logger::saveLogFile(desconhecida);
    }
}

// The database file could not be moved aside: another program holds it.
class ArquivoDoBancoException : public std::runtime_error {
public:
    ArquivoDoBancoException() : std::runtime_error("database file rename failed") {}
};

// A failed service ticket prints again for an operator allowed to reprint, or once an
// administrator authorises it.
QCoro::Task<bool> autorizarReimpressaoTicket(QWidget* context) {
    // A coroutine cannot co_await inside a catch handler, so the refusal is kept in this flag and
    // the dialog is awaited after the try block. Any failure other than the missing permission
    // ends in a refusal without asking an administrator.
    bool permitido = true;
    try {
        AppController::instance().verificaReimpressaoTicket();
    } catch (const OperadorNaoPodeReimprimirTicket&) {
        permitido = false;
    } catch (...) {
        co_return false;
    }
    if (permitido) co_return true;
    const SolicitacaoPermissaoAdmin solicitacao{
        .context = context,
        .mensagem = QStringLiteral("Usuário sem permissão para reimprimir o ticket de atendimento."),
        .textoPermissao = QStringLiteral("Permissão concedida para reimprimir os tickets."),
        .tipo = EnumTipoAutenticacao::reimpressaoTicket,
    };
    const std::optional<OperadorDto> autorizador = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
    co_return autorizador.has_value();
}
}  // namespace app_controller

AppController& AppController::instance() {
    // The standalone controller is built on first need and never deleted. The assignment after it
    // matters when a later controller took over and was destroyed: the static is not constructed a
    // second time, so its constructor cannot set the pointer again.
    if (!app_controller::current) {
        static AppController* standalone = new AppController();
        app_controller::current = standalone;
    }
    return *app_controller::current;
}

// Members initialise in declaration order, so services_ has to stay declared ahead of
// permissoesService_, which reads the member because the parameter has been moved from by then.
AppController::AppController(Services services)
    : services_(std::move(services)), permissoesService_(services_.permissoes) {
    app_controller::current = this;
    BaseCentralizadaState::setStore(&baseCentralizada_);
    // The cloud client's calls run on workers: they read a copy of the state, renewed here.
    connect(&baseCentralizada_, &BaseCentralizadaStore::registroChanged, this,
            &AppController::publicarEstadoBaseCentralizada);
    connect(&baseCentralizada_, &BaseCentralizadaStore::idDispositivoChanged, this,
            &AppController::publicarEstadoBaseCentralizada);
    connect(&sincInfo_, &SincronizacaoStore::changed, this, &AppController::publicarEstadoBaseCentralizada);
    connect(this, &AppController::dadosEmpresaChanged, this, &AppController::publicarEstadoBaseCentralizada);
    // The connections cover later changes only, so the first copy is published by hand. The
    // session for the data collection below follows the same pattern.
    publicarEstadoBaseCentralizada();
    connect(&baseCentralizada_, &BaseCentralizadaStore::registroChanged, this, &AppController::publicarSessaoColeta);
    connect(this, &AppController::operadorChanged, this, &AppController::publicarSessaoColeta);
    connect(this, &AppController::contaPortalChanged, this, &AppController::publicarSessaoColeta);
    publicarSessaoColeta();
    // The public API's token outlives the run in the settings row.
    if (const std::shared_ptr<AppConfigService> config = services_.appConfig) {
        // The lambdas hold the settings service by shared pointer and not this controller, so the
        // service lives as long as the token store does. Without a settings row the read answers
        // nullopt.
        OskelApi::setTokenStore({[config]() -> std::optional<QString> {
                                     const std::optional<AppConfigDto> row = config->get();
                                     return row ? std::optional<QString>(row->tokenApi) : std::nullopt;
                                 },
                                 // A fresh database has no settings row until the first
                                 // registration: the token then stays in memory.
                                 [config](const QString& token) { config->saveTokenApi(token); }});
    }
    StepperLoadingDialog::setAutorizarReimpressaoTicket(&app_controller::autorizarReimpressaoTicket);
    const Services& s = services_;
    // The configuration manager needs all seven services. With one missing, config_ stays null and
    // the cloud state can then be refreshed only from a record passed in by the caller.
    if (s.appConfig && s.nfeConfig && s.dadosEmpresa && s.baseCentralizada && s.configuracaoIFood &&
        s.configuracaoFiscal && s.configuracaoCatalogo) {
        config_ = std::make_unique<ConfigurationManager>(ConfigurationManager::Services{
            s.dadosEmpresa, s.configuracaoIFood, s.configuracaoCatalogo, s.appConfig, s.nfeConfig,
            s.configuracaoFiscal, s.baseCentralizada});
        startTask([this] { carregarDeviceInfo(); });
        // The centralised-base state is wanted before any screen: the writes of every
        // repository read it.
        startTask([this] {
            if (const auto record = config_->baseCentralizada()) {
                baseCentralizada_.fromDto(*record);
                sincInfo_.reset();
            }
        });
    }
}

AppController::~AppController() {
    // Once a newer controller has taken over, the installed stores and hooks are that one's, and
    // clearing them here would cut it off.
    if (app_controller::current != this) return;
    app_controller::current = nullptr;
    BaseCentralizadaState::setStore(nullptr);
    ColetaDados::setSessao({});
    OskelApi::setTokenStore({});
    StepperLoadingDialog::setAutorizarReimpressaoTicket({});
}

// Runs a start-up task later and contains its failure: whatever the task throws is logged and goes
// no further, so tasks queued after it are unaffected. The wrapper owns the task, as the caller
// has returned by the time it runs.
void AppController::startTask(std::function<void()> task) {
    const auto run = [task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        } catch (...) {
            Logger::saveLogFile(QStringLiteral("Falha desconhecida numa tarefa de início."));
        }
    };
    if (!services_.aberturaBanco) {
        // A zero timer fires on a later turn of the event loop, so the caller, which may be the
        // constructor, finishes first. With this as context, Qt drops the call if the controller
        // is destroyed before then.
        QTimer::singleShot(0, this, run);
        return;
    }
    // The tasks read the database, so one waiting for its opening is skipped when that opening
    // failed.
    services_.aberturaBanco->depois(this, [run](std::exception_ptr falha) {
        if (!falha) run();
    });
}

// Each read is a task of its own so that one failure, such as a company without CPF/CNPJ in
// carregarClienteWebsocket, does not cost the others. The order helps later tasks: the invoice
// settings come before the certificate that is taken from them, and the company data before the
// hub client built on it.
void AppController::load() {
    configurePOS();
    startTask([this] { atualizarInformacoes(); });
    startTask([this] { carregarDadosEmpresa(); });
    startTask([this] { atualizarInstanciaBaseCentralizada(); });
    startTask([this] { carregarDiasEmContingencia(); });
    startTask([this] { atualizarInstanciaCertificadoDigital(); });
    startTask([this] { carregarConfigDispositivo(); });
    startTask([this] { removerEventosIFoodAntigos(); });
    startTask([this] { carregarSubdominioCatalogoOnline(); });
    startTask([this] { carregarClienteWebsocket(); });
}

void AppController::carregarClienteWebsocket() {
    // An existing client is refreshed in place so that its connection id survives. The company
    // name is read anew, while a portal id already held is kept and only a missing one is filled
    // in.
    if (clienteHub_) {
        const std::optional<DadosEmpresaDto> empresa = carregarDadosEmpresa();
        if (!empresa) throw AppException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
        clienteHub_->empresa = empresa->nome;
        if (!clienteHub_->idCliente) clienteHub_->idCliente = contaPortal().idCliente;
        return;
    }
    // The first build uses the company data already held and reads the service only when there is
    // none. A document made of blanks counts as missing.
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresa_ ? dadosEmpresa_ : carregarDadosEmpresa();
    if (!empresa || empresa->cpfCnpj.trimmed().isEmpty())
        throw AppException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    if (!services_.pagamentoIntegradoConfig) throw AppException(QStringLiteral("Dados do cliente não carregados."));
    const PagamentoIntegradoConfigDto dispositivo = services_.pagamentoIntegradoConfig->getOuCriar();
    if (versaoApp_.isEmpty()) loadAppVersion();
    // Filled as a local and moved in last, so a call that throws on the way leaves clienteHub_
    // empty and the next call builds it from the start.
    ClienteHubDto cliente;
    cliente.idCliente = contaPortal().idCliente;
    cliente.nome = dispositivo.nomeDispositivo;
    cliente.cpfCnpj = empresa->cpfCnpj;
    cliente.empresa = empresa->nome;
    cliente.serial = dispositivo.serialDispositivo;
    cliente.pdv.versao = versaoApp_;
    clienteHub_ = std::move(cliente);
}

std::optional<QString> AppController::atualizarConexaoIdCliente(const QString& conexaoId) {
    // Before the client exists there is nothing to carry the id, and the empty result tells the
    // caller that it was not kept.
    if (!clienteHub_) return std::nullopt;
    clienteHub_->conexaoId = conexaoId;
    return conexaoId;
}

void AppController::configurePOS() {
    try {
        // An initialiser given with the services takes the place of the real one. load() calls
        // this method directly and not through startTask, so the catch below is what lets start-up
        // go on without a terminal, with pos_ empty.
        pos_ = services_.inicializaPOS ? services_.inicializaPOS() : IPOS::inicializaPOS();
    } catch (const std::exception& e) {
        pos_.reset();
        Logger::saveLogFile(e);
    }
}

void AppController::atualizarInformacoes() {
    // Without the settings service none of the reads below happen. With the service but no row,
    // the customisation stays as it is and the rest is still read. The database reset calls this
    // too, to replace what came from the old file.
    if (!services_.appConfig) return;
    if (const auto config = services_.appConfig->get()) setCustomizacao(config->customizacaoApp);
    carregarConfigNfe();
    carregarConfigMesasComandas();
    loadPermissoes();
}

void AppController::carregarDeviceInfo() {
    // The gathering is tried once per controller, and both outcomes are remembered. After a
    // failure the first call throws, while later ones return quietly here; deviceInfo() is where
    // the stored failure is raised again.
    if (deviceInfo_ || deviceInfoFalha_) return;
    try {
        if (!services_.dadosEmpresa || !services_.appConfig) {
            throw AppException(QStringLiteral("Serial do dispositivo não gerado"));
        }
        deviceInfo_ = DeviceInfoLoader(services_.dadosEmpresa, services_.appConfig, deviceInfoPlugin()).fetch();
    } catch (...) {
        deviceInfoFalha_ = std::current_exception();
        throw;
    }
    // The update checks read the published version from the plug-in's cache; the lookup is
    // a network call, so it runs on a worker.
    (void)QtConcurrent::run(workerPool(), [] {
        try {
            AutoUpdatePlugin::instance().latestVersionAvailable();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
    });
}

nlohmann::ordered_json AppController::deviceInfo() {
    // The first failing call throws from within this line. On later calls it returns without a
    // result, so the stored failure must be tested before the optional is dereferenced.
    carregarDeviceInfo();
    if (deviceInfoFalha_) std::rethrow_exception(deviceInfoFalha_);
    return *deviceInfo_;
}

std::optional<DadosEmpresaDto> AppController::carregarDadosEmpresa() {
    if (!services_.dadosEmpresa) return dadosEmpresa_;
    setDadosEmpresa(services_.dadosEmpresa->get());
    // The company data stands on its own: device information that cannot be gathered is
    // logged and leaves nothing to update.
    try {
        carregarDeviceInfo();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    // Device information is gathered once and then cached, so its company document is rewritten at
    // each load of the company data. Without a company the key stays and holds JSON null.
    if (deviceInfo_ && deviceInfo_->contains("cnpj")) {
        (*deviceInfo_)["cnpj"] = dadosEmpresa_ ? nlohmann::ordered_json(dadosEmpresa_->cpfCnpj.toStdString())
                                               : nlohmann::ordered_json();
    }
    return dadosEmpresa_;
}

void AppController::carregarConfigMesasComandas() {
    setConfigMesasComandasDto(ConfigMesasComandasRepositoryLocal().get());
}

std::optional<ConfigMesasComandasDto> AppController::setConfigMesasComandasDto(
    std::optional<ConfigMesasComandasDto> config) {
    configMesasComandas_ = config;
    // Listeners are told at every call, even when the new settings equal the old ones.
    emit configMesasComandasChanged();
    return config;
}

void AppController::atualizarInstanciaCertificadoDigital() {
    // Settings already held are used as they are, and read only when absent. Each early return
    // below leaves certificado_ as it was.
    if (!nfeConfigDto_) carregarConfigNfe();
    if (!nfeConfigDto_ || !nfeConfigDto_->certificadoDigital) return;
    const CertificadoDigitalDto& certificado = *nfeConfigDto_->certificadoDigital;
    if (certificado.certificadoDigitalArquivo.isEmpty()) return;
    certificado_ = Certificate::load(certificado.certificadoDigitalArquivo, certificado.senha);
}

WakelockPlugin& AppController::wakelock() const {
    // A plug-in passed in with the services wins over the process-wide one, which lets a caller
    // replace the device; deviceInfoPlugin() chooses in the same way.
    return services_.wakelock ? *services_.wakelock : WakelockPlugin::instance();
}

void AppController::carregarConfigDispositivo() {
    const std::optional<bool> manterTelaAtiva =
        ConfigDispositivoRepository::manterTelaSempreAtiva(*SQFLiteHelper().getDb());
    // No stored choice differs from a stored false: the first leaves the plug-in untouched, the
    // second calls toggle(false).
    if (!manterTelaAtiva) return;
    try {
        wakelock().toggle(*manterTelaAtiva);
    } catch (const std::exception&) {
        // A screen that may blank is no reason to hold up the counter.
    }
}

void AppController::removerEventosIFoodAntigos() {
    EventIFoodRepositoryLocal::deleteOldestsEventsIFood(*SQFLiteHelper().getDb(), Clock::current().now());
}

void AppController::carregarSubdominioCatalogoOnline() {
    if (!services_.configuracaoCatalogo) return;
    if (const auto catalogo = services_.configuracaoCatalogo->get()) subdominioCatalogoOnline_ = catalogo->subdominio;
}

void AppController::carregarConfigNfe() {
    if (services_.nfeConfig) setNfeConfigDto(services_.nfeConfig->get());
}

int AppController::verificarContingencia() {
    // Answers the whole days since contingency began, or -1 when there is none to count. Zero is
    // therefore a real answer, meaning contingency that began less than a day ago.
    if (!services_.nfeConfig) return -1;
    setNfeConfigDto(services_.nfeConfig->get());
    // modoOffline() is true only when nfeConfigDto_ holds a value, so it must be tested before the
    // pointer is followed.
    if (!modoOffline() || !nfeConfigDto_->dataHoraEntradaEmContingencia.isValid()) return -1;
    // Integer division drops the started day: 50 hours are 180000 seconds, and 180000 / 86400
    // gives 2.
    return static_cast<int>(
        nfeConfigDto_->dataHoraEntradaEmContingencia.secsTo(Clock::current().now()) / 86400);
}

void AppController::verificaValidadeCertificado() const {
    if (!services_.nfeConfig) return;
    const std::optional<NfeConfigDto> config = services_.nfeConfig->get();
    // Works on a fresh read of the settings and not on the copy held by the controller. An NFC-e
    // switch that was never set counts as off, and then the certificate is not examined.
    if (!config || !config->nfcHabilitada.value_or(false) || !config->certificadoDigital) return;
    const QDateTime vencimento = config->certificadoDigital->vencimento;
    if (!vencimento.isValid()) return;
    const QDateTime agora = Clock::current().now();
    if (vencimento < agora) throw ExpiredCertificateException(QStringLiteral("Certificado digital está vencido."));
    // The division counts whole days: with 29 days and 23 hours left it gives 29 and warns, with
    // exactly 30 days it gives 30 and stays silent. Warning and expiry throw the same type, so the
    // message is what tells them apart.
    if (agora.secsTo(vencimento) / 86400 < 30) {
        throw ExpiredCertificateException(QStringLiteral("O certificado digital irá vencer em ") +
                                          DateTimeExtension::formattedOnlyDate(vencimento) + QLatin1Char('.'));
    }
}

void AppController::carregarDiasEmContingencia() { diasEmContingencia_ = verificarContingencia(); }

DeviceInfoPluginBase& AppController::deviceInfoPlugin() const {
    return services_.deviceInfoPlugin ? *services_.deviceInfoPlugin : DeviceInfoPluginBase::instance();
}

void AppController::loadAppVersion() { versaoApp_ = deviceInfoPlugin().appVersion(); }

void AppController::carregarNovidadesVersao() {
    loadAppVersion();
    const nlohmann::ordered_json novidades = NovidadesDaVersao::novidades();
    const auto versao = novidades.find("versao");
    // The notes are kept only when they are for the running version, which is why versaoApp_ is
    // loaded first. A version that is missing or is not a string counts as a mismatch.
    if (versao == novidades.end() || !versao->is_string() ||
        QString::fromStdString(versao->get<std::string>()) != versaoApp_) {
        return;
    }
    try {
        novidadesVersao_ = ReleaseNote::fromJson(novidades);
    } catch (const std::exception&) {
        // Notes that cannot be read are simply not shown.
    }
}

// Sets the local database file aside and starts again on a new one. Access to the controller's
// state goes through runOnThreadOf, so this may be called from a worker. The order carries the
// method: synchronisation stops, the database closes, the file is renamed, and the reload that
// follows works on the new file.
void AppController::renomearBancoLocal() {
    AppController& app = instance();
    const auto setIsLoading = [&app](bool loading) { OffUiThread::runOnThreadOf(&app, [&app, loading] { app.setIsLoading(loading); }); };
    setIsLoading(true);
    try {
        // Known before the sync state is read, which opens (and so creates) the database.
        const QString path = SQFLiteHelper().getPath();
        const bool existia = QFileInfo::exists(path);
        OffUiThread::runOnThreadOf(&app, [&app] {
            // The reset is also the way out of a damaged database: a sync state that cannot be
            // read is logged and the reset goes on. A device without its sync record has no
            // sync to stop.
            try {
                if (app.config_ && app.config_->baseCentralizada()) app.pararSincronizacao();
            } catch (const std::exception& e) {
                Logger::saveLogFile(e);
            }
            app.limparDadosCloud();
        });
        SQFLiteHelper::closeDb();
        if (existia) {
            const QFileInfo file(path);
            // Windows does not accept colons in file names, so a time of 10:20:30.123 becomes
            // 10-20-30.123. A file dados.db is kept beside the new one as dados_deletado_, the
            // stamp and .db.
            QString stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
            stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
            const QString aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() +
                                  QStringLiteral("_deletado_") + stamp + QLatin1Char('.') + file.suffix();
            if (!QFile::rename(path, aside)) {
                throw app_controller::ArquivoDoBancoException();
            }
            // These are SQLite's side files for the old database. Left under the same name, a
            // write-ahead log or journal could be taken for the new file's own.
            for (const char* side : {"-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(side));
        }
        OffUiThread::runOnThreadOf(&app, [&app] {
            // This reloads the permissions as well, so the session has to be removed after it for
            // permissoes_ to end up empty.
            app.atualizarInformacoes();
            app.removerSessaoUsuario();
        });
    } catch (const app_controller::ArquivoDoBancoException&) {
        // This handler has to come before the one for std::exception, from which the type derives.
        // The other way round, a file in use would be reported as an unexpected error.
        setIsLoading(false);
        throw AppException(QStringLiteral(
            "Houve um erro ao acessar o banco de dados, feche outras aplicações em execução e tente novamente."));
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        setIsLoading(false);
        // The user is shown an AppException's own message; for other exceptions the text comes
        // from what().
        const auto* appException = dynamic_cast<const AppException*>(&e);
        throw AppException(QStringLiteral("Um erro inesperado ocorreu: ") +
                           (appException ? appException->message() : QString::fromUtf8(e.what())));
    }
    OffUiThread::runOnThreadOf(&app, [&app] {
        app.setIsLoading(false);
        // Tools and tests reset without a window: there is no route to open then.
        if (Navigator::instance().mainWindow()) Modular::instance().navigate(QStringLiteral("/"));
    });
}

void AppController::verificarServicoSincronizacao(std::optional<BaseCentralizadaDto> lida) {
    atualizarInstanciaBaseCentralizada(std::move(lida));
    const std::shared_ptr<BaseCentralizadaService> service = services_.baseCentralizada;
    // With nothing to start, the end is signalled at once, so that a listener waiting for the
    // check is not left waiting.
    if (!baseCentralizada_.ativada() || !service) {
        emit verificacaoSincronizacaoConcluida();
        return;
    }
    // The start may register this device on the server once (a network call), so it runs on a
    // worker, one at a time: a start asked for while one runs is that one. A stop asked for
    // after the last start asked (the login screen opened again) wins over it; a login after
    // that stop wants the cycle running again.
    geracaoPedida_ = geracaoSincronizacao_;
    // A call that joins a running start emits nothing itself; the signal at the end of that start
    // answers for both.
    if (iniciandoSincronizacao_) return;
    iniciandoSincronizacao_ = true;
    // geracaoSincronizacao_ counts the stops, and geracaoPedida_ holds the count at the latest
    // request to start. This copy is the count when the worker set off, so the completion can tell
    // what was asked meanwhile.
    const int geracao = geracaoSincronizacao_;
    OffUiThread::run(this, [service] { service->start_sync(); },
                     [this, service, geracao](std::exception_ptr failure) {
                         // Cleared before anything else, because the repeated call further down
                         // would otherwise return at the guard and start nothing.
                         iniciandoSincronizacao_ = false;
                         if (failure)
                             app_controller::registrarFalha(failure, QStringLiteral("Falha desconhecida ao iniciar a sincronização."));
                         // Take a start made at count 0. A stop during it raises the count to 1
                         // while the request stays 0, so the cycle is stopped here. If another
                         // start follows that stop, both are 1 but this run's copy is 0, and the
                         // start is made again. With no stop all three are 0 and the cycle is left
                         // running.
                         if (geracaoPedida_ != geracaoSincronizacao_) {
                             service->stop_sync();
                         } else if (geracaoPedida_ != geracao) {
                             // The stop may have come after this start had set the cycle going.
                             try {
                                 // The repeated call sees to the signal itself, hence the return:
                                 // falling through would announce the end twice. If it throws, the
                                 // failure is logged and the signal below is still sent.
                                 verificarServicoSincronizacao();
                                 return;
                             } catch (const std::exception& e) {
                                 Logger::saveLogFile(e);
                             }
                         }
                         emit verificacaoSincronizacaoConcluida();
                     });
}

void AppController::pararSincronizacao() {
    // Counted first, since the next line throws when there is no sync record. A start still on its
    // worker then sees the stop even so.
    ++geracaoSincronizacao_;
    atualizarInstanciaBaseCentralizada();
    if (services_.baseCentralizada) services_.baseCentralizada->stop_sync();
}

void AppController::limparDadosCloud() {
    // The activation has to be tested while the old record is held, as the next line overwrites it
    // with a default one.
    if (baseCentralizada_.ativada()) sincInfo_.reset();
    baseCentralizada_.fromDto(BaseCentralizadaDto());
    BaseCentralizadaApi::setBearerToken(std::nullopt);
}

void AppController::verificarModoSomenteLeitura() const {
    BaseCentralizadaApi::verificarModoSomenteLeitura(sincInfo_.modoNuvemReadOnly());
}

void AppController::publicarEstadoBaseCentralizada() {
    // The state is handed over whole at each call. A field added to it has to be filled here, and
    // the signal of its source connected in the constructor, or workers go on reading an old
    // value.
    BaseCentralizadaApi::setEstado({.redeLocal = baseCentralizada_.redeLocal(),
                                    .ipServidorLocal = baseCentralizada_.ipServidorLocal(),
                                    .modoNuvemReadOnly = sincInfo_.modoNuvemReadOnly(),
                                    .idDispositivo = baseCentralizada_.idDispositivo(),
                                    .cpfCnpjEmpresa = dadosEmpresa_ ? dadosEmpresa_->cpfCnpj : QString()});
}

void AppController::enviarLogsApi() {
    // The log goes out at most once per controller. A failure leaves logApiEnviado_ false, so a
    // later call tries again, while calls made during a sending are ignored without a signal.
    if (logApiEnviado_ || enviandoLogApi_ || !services_.appConfig) return;
    qDebug("Iniciando envio de Log para API...");
    const auto concluir = [this](std::exception_ptr failure) {
        enviandoLogApi_ = false;
        if (failure) {
            app_controller::registrarFalha(failure, QStringLiteral("Falha desconhecida no envio do log de uso."));
        } else {
            logApiEnviado_ = true;
            qDebug("Envio de Log realizado.");
        }
        emit envioLogsApiConcluido(logApiEnviado_);
    };
    nlohmann::ordered_json info;
    // The information is gathered before the worker starts, which then gets a copy of its own. A
    // failure here goes through the same completion step, so listeners still hear the result.
    try {
        info = deviceInfo();
    } catch (...) {
        concluir(std::current_exception());
        return;
    }
    enviandoLogApi_ = true;
    OffUiThread::run(this, [service = services_.appConfig, info] { service->enviarLogApi(info); }, concluir);
}

QString AppController::contaDigitalPainelUrl(bool registerApp) const {
    // The path is joined to this setting without a separator, so its value must end in a slash.
    const QString base = qEnvironmentVariable(kContaDigitalUrlSetting);
    if (!registerApp) return base;
    const QString cpfCnpj = dadosEmpresa_ ? dadosEmpresa_->cpfCnpj.trimmed() : QString();
    if (cpfCnpj.isEmpty()) {
        throw DadosEmpresaIncompletoException(QStringLiteral("CPF/CNPJ não preenchido nos dados da empresa."));
    }
    const auto valor = [](const QString& text) {
        // The URL alphabet puts - and _ where plain Base64 has + and /, which have meanings of
        // their own in a URL. Padding is kept: "Loja" becomes TG9qYQ==.
        return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    };
    QString url = base + QStringLiteral("admin/register?new-app=") + valor(customizacaoApp_.appName) +
                  QStringLiteral("&cpf-cnpj=") + valor(dadosEmpresa_->cpfCnpj);
    // These fields are optional, and a blank one is left out of the address altogether, unlike the
    // document, whose absence throws above.
    for (const auto& [chave, texto] : {std::pair{QStringLiteral("nome"), dadosEmpresa_->nome},
                                       std::pair{QStringLiteral("email"), dadosEmpresa_->email},
                                       std::pair{QStringLiteral("fone"), dadosEmpresa_->fone}}) {
        if (!texto.trimmed().isEmpty()) url += QLatin1Char('&') + chave + QLatin1Char('=') + valor(texto);
    }
    return url;
}

void AppController::gerarSincronizacaoIFood(const QString& nomeEntidade, const QString& idEntidade,
                                            DatabaseExecutor* txn) {
    if (!services_.configuracaoIFood) return;
    // The settings are read through the caller's transaction when there is one. Only the first
    // configuration counts, and it must be enabled and hold an access token for anything to be
    // queued.
    const QList<ConfiguracaoIFoodDto> configuracoes = services_.configuracaoIFood->getAll(txn);
    if (configuracoes.isEmpty() || !configuracoes.first().iFoodHabilitado ||
        configuracoes.first().accessToken.isEmpty()) {
        return;
    }
    // Inside a transaction the queued row is written with it, so it is committed or rolled back
    // together with the change it reports. Otherwise this shared pointer keeps the database alive
    // for as long as the reference below is used.
    const std::shared_ptr<SqliteDatabase> database = txn ? nullptr : SQFLiteHelper().getDb();
    DatabaseExecutor& db = txn ? *txn : *database;
    if (SincronizacaoIFoodRepositoryLocal::podeSalvarSincronizacao(db, nomeEntidade, idEntidade)) {
        SincronizacaoIFoodRepositoryLocal::salvar(db, nomeEntidade, idEntidade);
    }
}

void AppController::removerSessaoUsuario() {
    setOperador(std::nullopt);
    permissoes_.reset();
    emit permissoesChanged();
}

AppConfigDto AppController::updateConfig(const AppConfigDto& config) {
    if (!services_.appConfig) throw AppException(QStringLiteral("Configurações indisponíveis."));
    return services_.appConfig->saveOrUpdate(config);
}

void AppController::atualizarInformacoesDaEmpresa(const nlohmann::ordered_json& resposta) {
    // A missing key and a value that is not a string give the same empty result, so a number or a
    // null in the answer does not overwrite what is stored.
    const auto texto = [&resposta](const char* key) -> std::optional<QString> {
        const auto found = resposta.find(key);
        if (found == resposta.end() || !found->is_string()) return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    if (services_.appConfig) {
        if (std::optional<AppConfigDto> settings = services_.appConfig->get()) {
            const QString codigo = texto("codigo_verificacao_email").value_or(QString());
            // The settings are saved only for a code that is present and new, which spares a write
            // when the same answer comes again.
            if (!codigo.isEmpty() && codigo != settings->codigoEmailVerificado) {
                settings->codigoEmailVerificado = codigo;
                updateConfig(*settings);
            }
        }
    }
    if (!services_.dadosEmpresa) return;
    std::optional<DadosEmpresaDto> empresa = services_.dadosEmpresa->get();
    if (!empresa) return;
    // A value the answer leaves out keeps the stored one: a short answer never blanks the
    // shop's name or e-mail.
    if (const auto nome = texto("nome")) {
        empresa->nome = *nome;
        // The registered name follows the name only for a company; for an individual it keeps its
        // stored value.
        if (empresa->isPessoaJuridica()) empresa->razaoSocial = *nome;
    }
    if (const auto email = texto("email_cliente")) empresa->email = *email;
    if (const auto fone = texto("telefone")) empresa->fone = *fone;
    services_.dadosEmpresa->saveOrUpdate(*empresa);
}

void AppController::atualizarInstanciaBaseCentralizada(std::optional<BaseCentralizadaDto> baseCentralizadaDto) {
    // A record the caller has just read or saved is used as it is, which spares a second read;
    // without one it is fetched. Finding none throws, so callers for whom that is acceptable have
    // to catch it.
    if (!baseCentralizadaDto && config_) baseCentralizadaDto = config_->baseCentralizada();
    if (!baseCentralizadaDto) {
        throw AppException(QStringLiteral("Configuração da sincronização com a nuvem não encontrada."));
    }
    baseCentralizada_.fromDto(*baseCentralizadaDto);
    // Applied after the record is loaded, so that the read-only mode has the last word on the
    // status.
    if (sincInfo_.modoNuvemReadOnly()) baseCentralizada_.setStatus(EnumStatusCloud::sincronizadoReadOnly);
}

AppController::ContaPortal AppController::contaPortal() const {
    // The account is copied out under the lock, so a reader on another thread cannot meet it half
    // replaced.
    const std::lock_guard<std::mutex> trava(contaPortalMutex_);
    return contaPortal_;
}

void AppController::setContaPortal(ContaPortal conta) {
    {
        // The inner block releases the lock before the signal. publicarSessaoColeta listens to it
        // and calls contaPortal(), which takes this same non-recursive mutex, so emitting under
        // the lock would block the thread on itself.
        const std::lock_guard<std::mutex> trava(contaPortalMutex_);
        contaPortal_ = std::move(conta);
    }
    emit contaPortalChanged();
}

QString AppController::cpfCnpjEmpresa() const {
    return dadosEmpresa_ ? StringExtension::removerMaskCpfCnpj(dadosEmpresa_->cpfCnpj) : QString();
}

void AppController::carregarContaPortal() {
    const QString cpfCnpj = cpfCnpjEmpresa();
    if (cpfCnpj.isEmpty() || carregandoContaPortal_) return;
    // An account already answered for this company is not asked for again. A partner id of 0 does
    // not count as an answer, so such a company is asked about at the next call.
    if (cpfCnpj == contaPortalCpfCnpj_ && contaPortal().idParceiro != 0) return;
    carregandoContaPortal_ = true;
    // The worker fills this shared object and the completion step moves it into the members, so a
    // request that fails halfway leaves the held account as it was.
    auto conta = std::make_shared<ContaPortal>();
    OffUiThread::run(
        this,
        [conta, documento = dadosEmpresa_->cpfCnpj] {
            const nlohmann::ordered_json resposta =
                OskelApi::post(QStringLiteral("oskel/conta_portal"), {{"cnpj", documento.toStdString()}});
            conta->idCliente = RespostaOskelApi::inteiro(resposta, "id_cliente_portal");
            conta->idParceiro = RespostaOskelApi::inteiro(resposta, "id_parceiro_portal").value_or(0);
            conta->parceiroProprio = RespostaOskelApi::booleano(resposta, "parceiro_proprio").value_or(false);
            // Only a plain true accredits: a missing field or one of another kind reads as not
            // accredited rather than failing the portal ids with it.
            const auto credenciado = resposta.find("paf_nfce_credenciado");
            conta->pafNfceCredenciado =
                credenciado != resposta.end() && credenciado->is_boolean() && credenciado->get<bool>();
        },
        [this, conta, cpfCnpj](std::exception_ptr falha) {
            // Cleared first, so that the repeated request below can pass the guard at the top.
            carregandoContaPortal_ = false;
            if (cpfCnpj != cpfCnpjEmpresa()) {
                // The company changed while the answer was awaited: what came is another
                // company's, so the one held now is asked for instead.
                carregarContaPortal();
                // If the repeated request did not set off, for instance because there is no
                // company any more, no completion will follow and the signal must come from here.
                // If it did, its own completion sends it.
                if (!carregandoContaPortal_) emit contaPortalCarregada(contaPortal().idParceiro != 0);
                return;
            }
            if (falha) {
                try {
                    std::rethrow_exception(falha);
                } catch (const std::exception& e) {
                    Logger::saveLogFile(QStringLiteral("Identificação da empresa no portal do cliente: ") +
                                        AppException::logTextOf(e));
                } catch (...) {
                    Logger::saveLogFile(QStringLiteral("Identificação da empresa no portal do cliente: falha desconhecida."));
                }
            } else {
                contaPortalCpfCnpj_ = cpfCnpj;
                setContaPortal(*conta);
            }
            // Sent after a failure too. The flag says whether a partner id is held now, not
            // whether this request succeeded.
            emit contaPortalCarregada(contaPortal().idParceiro != 0);
        });
}

void AppController::publicarSessaoColeta() {
    // Without a signed-in operator, the user and role are sent as absent and not as empty text.
    ColetaDados::setSessao(
        {.ambienteServidor = EnumAmbienteServidorCloudHelper::descricao(baseCentralizada_.ambienteServidorCloud()),
         .usuario = operador_ ? std::optional<QString>(operador_->login) : std::nullopt,
         .funcaoUsuario = operador_ ? std::optional<QString>(EnumFuncaoOperadorExtension::descricao(operador_->funcao))
                                    : std::nullopt,
         .idCliente = contaPortal().idCliente});
}

void AppController::setCustomizacao(const CustomizacaoApp& customizacao) {
    // An equal value raises no signal, which keeps the listeners from redoing their work.
    // setOperador and setDadosEmpresa, by contrast, signal at every call.
    if (customizacaoApp_ == customizacao) return;
    customizacaoApp_ = customizacao;
    emit customizacaoAppChanged();
}

void AppController::setDadosEmpresa(std::optional<DadosEmpresaDto> dadosEmpresa) {
    // Stored before the comparison below, because cpfCnpjEmpresa() reads this member. It compares
    // without the mask, so the same document typed with or without punctuation does not drop the
    // portal account.
    dadosEmpresa_ = std::move(dadosEmpresa);
    // The portal ids belong to the company they were answered for: kept past a change of
    // CPF/CNPJ, a sign-up would send them for another company whenever its own ask fails.
    if (!contaPortalCpfCnpj_.isEmpty() && contaPortalCpfCnpj_ != cpfCnpjEmpresa()) {
        contaPortalCpfCnpj_.clear();
        setContaPortal({});
    }
    emit dadosEmpresaChanged();
}

std::optional<NfeConfigDto> AppController::setNfeConfigDto(std::optional<NfeConfigDto> config) {
    nfeConfigDto_ = config;
    emit nfeConfigDtoChanged();
    return config;
}

bool AppController::modoHomologacao() const {
    // The environment counts only while NFC-e is switched on; absent settings or a switch never
    // set give false.
    return nfeConfigDto_ && nfeConfigDto_->nfcHabilitada.value_or(false) &&
           nfeConfigDto_->ambiente == EnumAmbiente::homologacao;
}

bool AppController::isPAFNFCe() const {
    // True only with NFC-e on and a company whose city is in Santa Catarina. Any missing link in
    // the chain, be it settings, company or city, gives false.
    return nfeConfigDto_ && nfeConfigDto_->nfcHabilitada.value_or(false) && dadosEmpresa_ &&
           dadosEmpresa_->endereco.cidade && dadosEmpresa_->endereco.cidade->siglaEstado == QLatin1String("SC");
}

void AppController::setDorvakHabilitado(bool habilitado) {
    if (dorvakHabilitado_ == habilitado) return;
    dorvakHabilitado_ = habilitado;
    emit dorvakHabilitadoChanged(habilitado);
}

void AppController::atualizarQuantidadeDeliveriesAguardando(std::function<void()> concluido) {
    const auto repository = services_.vendaRepository;
    // Without a repository there is nothing to count, but the callback still runs, at once and
    // before this method returns.
    if (!repository) {
        if (concluido) concluido();
        return;
    }
    auto quantidade = std::make_shared<int>(0);
    // `concluido` is told also when this controller went meanwhile: whoever awaits the count
    // (the home screen's load) must not wait for ever on a count nobody will keep.
    QPointer<AppController> self(this);
    // The completion is tied to the application object, which outlives this controller, and
    // reaches the controller through the QPointer, which turns null on its destruction. The worker
    // uses just the shared repository and counter.
    OffUiThread::run(
        QCoreApplication::instance(),
        [repository, quantidade] { *quantidade = repository->getCountDeliveryAguardandoConfirmacao(); },
        [self, quantidade, concluido = std::move(concluido)](std::exception_ptr failure) {
            if (failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& e) {
                    Logger::saveLogFile(e);
                }
            } else if (self && *quantidade != self->quantidadeDeliveriesAguardando_) {
                self->quantidadeDeliveriesAguardando_ = *quantidade;
                emit self->quantidadeDeliveriesAguardandoChanged(*quantidade);
            }
            if (concluido) concluido();
        });
}

bool AppController::modoOffline() const {
    return nfeConfigDto_ && nfeConfigDto_->nfcHabilitada.value_or(false) &&
           nfeConfigDto_->tipoEmissaoNfce == EnumTipoEmissaoNfce::contingencia;
}

void AppController::setIsLoading(bool loading) {
    if (isLoading_ == loading) return;
    isLoading_ = loading;
    emit isLoadingChanged(loading);
}

QDateTime AppController::notificarAlteracaoEstoque() {
    dataHoraUltimaAlteracaoEstoque_ = Clock::current().now();
    emit dataHoraUltimaAlteracaoEstoqueChanged();
    return *dataHoraUltimaAlteracaoEstoque_;
}

void AppController::setPermissoesService(std::shared_ptr<IPermissoesService> permissoesService) {
    permissoesService_ = std::move(permissoesService);
}

void AppController::setOperador(std::optional<OperadorDto> operador) {
    operador_ = std::move(operador);
    emit operadorChanged();
}

bool AppController::operadorAdmin() const {
    // Nobody signed in counts as an administrator, so a shop without registered operators is not
    // held back by the permission checks. The manager and attendant tests below give false in that
    // case.
    return !operador_ || operador_->funcao == EnumFuncaoOperador::admin;
}

bool AppController::operadorGerente() const {
    return operador_ && operador_->funcao == EnumFuncaoOperador::gerente;
}

bool AppController::operadorAtendente() const {
    return operador_ && operador_->funcao == EnumFuncaoOperador::atendente;
}

std::optional<OperadorSimple> AppController::operadorSimple() const {
    if (!operador_) return std::nullopt;
    // An operator without a base record yields an empty id together with the name.
    return OperadorSimple{operador_->base ? operador_->base->id : QString(), operador_->nome};
}

// A shop that has no operators registered needs no sign-in, so this is true there as well. The
// list is read only when nobody is signed in.
bool AppController::verificaOperadorLogado() const { return operadorLogado() || semOperadoresCadastrados(); }

// Without the operator service the answer is the same as for an empty list.
bool AppController::semOperadoresCadastrados() const { return !services_.operador || services_.operador->getAll().isEmpty(); }

void AppController::limpaInformacoesOperador(bool limparOperadorLogado) {
    if (!services_.appConfig) return;
    std::optional<AppConfigDto> config = services_.appConfig->get();
    if (!config) return;
    config->idOperador.clear();
    config->senhaOperadorLogado.clear();
    // With the argument false, only the stored id and password are forgotten and the operator in
    // memory stays signed in.
    if (limparOperadorLogado) setOperador(std::nullopt);
    updateConfig(*config);
}

void AppController::loadPermissoes() {
    permissoes_ = permissoesService_ ? permissoesService_->get() : std::nullopt;
    emit permissoesChanged();
}

void AppController::setPermissoes(std::optional<PermissoesDto> permissoes) {
    permissoes_ = std::move(permissoes);
    emit permissoesChanged();
}

bool AppController::permitido(bool PermissoesDto::*flag) const {
    // The flags mark actions that need validation, so a set flag restricts. With
    // validarCancelamentos set, an attendant gets false and an administrator true; with no
    // permissions loaded the answer is true for everyone. A false answer therefore guarantees that
    // permissoes_ holds a value, and callers rely on that.
    return !permissoes_ || operadorAdmin() || !((*permissoes_).*flag);
}

void AppController::verificaOperadorPodeCancelar() const {
    if (!permitido(&PermissoesDto::validarCancelamentos)) throw OperadorNaoPodeCancelarException();
}

void AppController::verificaOperadorPodeCancelarItem(bool itemNaoSalvo) const {
    if (permitido(&PermissoesDto::validarCancelamentos)) return;
    // Reached only when cancellations are restricted. An item not yet saved still passes if its
    // own flag is off, while a saved item goes on to the exception whatever that flag says.
    if (itemNaoSalvo && !permissoes_->validarCancelamentoItensNaoSalvos) return;
    throw OperadorNaoPodeCancelarItemException();
}

void AppController::verificaOperadorPodeCadastrarItemComplemento() const {
    if (!permitido(&PermissoesDto::validarCadastroItemComplemento)) {
        throw OperadorNaoPodeCadastrarItemComplementoException();
    }
}

void AppController::verificaOperadorPodeTransferirItensNoAtendimento() const {
    if (!permitido(&PermissoesDto::validarTransferenciaItensAtendimento)) {
        throw OperadorNaoPodeTransferirItensNoAtendimentoException();
    }
}

void AppController::verificaOperadorPodeVisualizarTotais() const {
    if (!permitido(&PermissoesDto::validarVisualizacaoTotaisCaixa)) {
        throw OperadorNaoPodeVisualizarTotais();
    }
}

void AppController::verificaReimpressaoTicket() const {
    if (!permitido(&PermissoesDto::validarReimpressaoTicket)) throw OperadorNaoPodeReimprimirTicket();
}

double AppController::descontoMaximoPorOperadorCaixa() {
    // Read again at each call, so that a limit changed since sign-in applies to the next discount.
    // An operator who needs no validation gets 100.0, and the others get the stored maximum.
    loadPermissoes();
    if (permitido(&PermissoesDto::validarDesconto)) return 100.0;
    return permissoes_->valorMaximoDesconto;
}

bool AppController::validarAlteracaoEstoquePrecoVendaProduto() {
    loadPermissoes();
    // True means that validation is asked for, the reverse of permitido(), and the operator's role
    // plays no part. With no permissions stored the answer is false.
    return permissoes_ && permissoes_->validarAlteracaoEstoquePrecoVendaProduto;
}

bool AppController::validarExclusaoProduto() {
    loadPermissoes();
    return permissoes_ && permissoes_->validarExclusaoProduto;
}

void AppController::setAutoatendimentoAtivo(bool ativo) {
    // Setting the lock to the value it already has raises no signal, so listeners hear real
    // changes of the kiosk mode only.
    if (autoatendimentoAtivo_ == ativo) return;
    autoatendimentoAtivo_ = ativo;
    emit autoatendimentoAtivoChanged(ativo);
}

void AppController::setRotaAtual(const QString& rota) {
    if (rotaAtual_ == rota) return;
    rotaAtual_ = rota;
    emit rotaAtualChanged(rota);
}
