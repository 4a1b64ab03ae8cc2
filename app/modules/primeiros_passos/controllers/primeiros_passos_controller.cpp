/*
 * Prepares the application's start: aposAbrirBanco holds a step back until the database open has
 * ended, and load then reads the records that the getters return. Progress is told through
 * statusChanged, and failures leave load as exceptions, which dadosErro turns into data for the
 * error page. The approximate-tax table is filled on a worker whose future is kept, so that the
 * destructor can wait for it.
 */
#include "app/modules/primeiros_passos/controllers/primeiros_passos_controller.h"

#include <QtConcurrent/QtConcurrentRun>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/shared/router/binding.h"
#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/shared/utils/rotinas_utils.h"
#include "pkg_utils/http/http_network_exception.h"
#include "pkg_utils/utils/worker_pool.h"

// An empty serialHardware falls back to the device plugin's serial. ncmConfigService may be null,
// in which case load skips the tax table; aberturaBanco may not, as the body uses it at once.
PrimeirosPassosController::PrimeirosPassosController(
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
    std::shared_ptr<IAppConfigService> appConfigService,
    std::shared_ptr<BaseCentralizadaService> baseCentralizadaService,
    std::shared_ptr<IOperadorService> operadorService, std::shared_ptr<INcmConfigService> ncmConfigService,
    std::shared_ptr<AberturaBancoDados> aberturaBanco, SerialHardware serialHardware)
    : dadosEmpresaService_(std::move(dadosEmpresaService)),
      appConfigService_(std::move(appConfigService)),
      baseCentralizadaService_(std::move(baseCentralizadaService)),
      operadorService_(std::move(operadorService)),
      ncmConfigService_(std::move(ncmConfigService)),
      aberturaBanco_(std::move(aberturaBanco)),
      serialHardware_(serialHardware ? std::move(serialHardware)
                                     : [] { return DeviceInfoPluginBase::instance().serial(); }) {
    // An update may already be running by now, so the current state is read as well as the signal
    // connected. The end of an update leaves the text alone; load sets the next one.
    if (aberturaBanco_->atualizando()) status_ = kStatusAtualizandoBanco;
    connect(aberturaBanco_.get(), &AberturaBancoDados::atualizandoChanged, this, [this](bool atualizando) {
        if (atualizando) setStatus(kStatusAtualizandoBanco);
    });
}

void PrimeirosPassosController::aposAbrirBanco(QObject* contexto, std::function<void(std::exception_ptr)> passo) {
    aberturaBanco_->depois(contexto, std::move(passo));
}

// A future that was never started counts as finished, so this returns at once when load didn't
// start the fill.
PrimeirosPassosController::~PrimeirosPassosController() { preenchimentoNcm_.waitForFinished(); }

// Setting the same text again emits nothing.
void PrimeirosPassosController::setStatus(const QString& status) {
    if (status_ == status) return;
    status_ = status;
    emit statusChanged(status_);
}

// Returns true or throws; it never returns false. Missing company data is no error and leaves
// dadosEmpresa_ empty.
bool PrimeirosPassosController::load() {
    RotinasUtils::limparArquivosTemporarios([this](const QString& texto) { setStatus(texto); });
    setStatus(QStringLiteral("Carregando dados..."));
    dadosEmpresa_ = dadosEmpresaService_->get();
    const auto appConfig = appConfigService_->get();
    if (!appConfig) throw AppException(QStringLiteral("Configurações do aplicativo não encontradas."));
    const auto baseCentralizada = baseCentralizadaService_->get();
    if (!baseCentralizada) {
        throw AppException(QStringLiteral("Configuração da base centralizada não encontrada."));
    }
    // Stored after both records were found, so a throw above leaves these two members as they
    // were.
    appConfig_ = *appConfig;
    baseCentralizada_ = *baseCentralizada;

    // A database brought from another computer gets an application serial of its own there.
    // A machine that gives no serial has nothing to compare; its record stays as it is.
    const QString serial = serialHardware_();
    // With "A" stored and "B" reported, the record gets a new application serial and "B"; the next
    // start compares "B" with "B" and changes nothing. A record without a hardware serial also
    // counts as different.
    if (!serial.isEmpty() && serial != appConfig_.serialHardware) {
        appConfig_.serialAplicativo = Uuid::v1();
        appConfig_.serialHardware = serial;
        appConfig_.migracaoSerialRealizada = false;
        appConfig_ = appConfigService_->saveOrUpdate(appConfig_);
    }
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the function ends.
    const auto& cidade = dadosEmpresa_ ? dadosEmpresa_->endereco.cidade : std::nullopt;
    // A repeated load doesn't start a second fill while the first is running. On the first load
    // the untouched future already counts as finished.
    if (ncmConfigService_ && cidade && cidade->base && preenchimentoNcm_.isFinished()) {
        // initializeData logs its own failures, so the first route never waits on the table.
        preenchimentoNcm_ = QtConcurrent::run(workerPool(), [service = ncmConfigService_] { service->initializeData(); });
    }
    return true;
}

bool PrimeirosPassosController::possuiOperadorCadastrado() const {
    return !operadorService_->getAll().isEmpty();
}

// Needs a non-null failure: the null that aposAbrirBanco passes on success can't be rethrown. The
// specific handlers come before the AppException one, which would otherwise take
// HttpNetworkException and ErroDbCorrompidoException and report them as "outro".
QVariantMap PrimeirosPassosController::dadosErro(std::exception_ptr failure) {
    QString erro;
    QString tipo = QStringLiteral("outro");
    QString stackTrace;
    // The page shows the operator's text; what only support can read (a setting's name,
    // SQLite's own words) goes with the stack trace to the log and the error report.
    const auto rastro = [](const AppException& e) {
        // typeid on the reference gives the thrown type, so a subclass caught as AppException
        // still appears under its own name. The log text is added just when it differs from the
        // operator's text.
        const QString tipoErro = demangledTypeName(typeid(e));
        return e.logText() == e.text() ? tipoErro : tipoErro + QStringLiteral(": ") + e.logText();
    };
    try {
        std::rethrow_exception(failure);
    } catch (const ErroDbCorrompidoException& e) {
        erro = e.text();
        tipo = QStringLiteral("db_corrompido");
        stackTrace = rastro(e);
    } catch (const DatabaseException& e) {
        if (e.isCorrupt()) {
            // Built for its operator text alone; the stack trace below still comes from the
            // original database error.
            const ErroDbCorrompidoException corrompido(e);
            erro = corrompido.text();
            tipo = QStringLiteral("db_corrompido");
        } else {
            erro = e.text();
            tipo = QStringLiteral("db");
        }
        stackTrace = e.fullText();
    } catch (const HttpNetworkException& e) {
        erro = e.text();
        tipo = QStringLiteral("http");
        stackTrace = rastro(e);
    } catch (const AppException& e) {
        erro = e.text();
        stackTrace = rastro(e);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
        stackTrace = demangledTypeName(typeid(e));
    } catch (...) {
        // Nothing is known about such a failure, so the type stays "outro" and the stack trace
        // empty.
        erro = QStringLiteral("Erro desconhecido.");
    }
    return {{QStringLiteral("erro"), erro},
            {QStringLiteral("erroTipo"), tipo},
            {QStringLiteral("stackTrace"), stackTrace}};
}

// Uses the centralised-base record stored by load, so load has to have succeeded first.
void PrimeirosPassosController::retomarSincronizacaoInicial(LoadingDialogController& dialog) {
    baseCentralizadaService_->realizarSincronizacaoInicial(dialog, baseCentralizada_);
}
