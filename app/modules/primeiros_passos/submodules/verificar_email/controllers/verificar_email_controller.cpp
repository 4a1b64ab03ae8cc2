/*
 * Carries a new installation from a mailed code to an activated account, then on to the first
 * cloud load and the next set-up step. The expected code lives twice, in the settings row and in
 * codigoEsperado_; loadCode or a successful send must fill the second before typed digits can
 * match. Requests and service calls run on the caller's thread, while the screen state and the
 * app's state are touched inside OffUiThread::runOnThreadOf. Those hops must finish before the
 * caller goes on, since their lambdas capture locals by reference and fill results read right
 * after. Failures travel as exceptions for the page to show.
 */
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"

#include "app/shared/components/dialogs/off_ui_thread.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/administrativo/base_centralizada/services/i_base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/api/oskel_api.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/router/modular.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/exceptions/app_exception.h"

using json = nlohmann::ordered_json;

namespace {

constexpr int kTamanhoCodigo = 4;
// One minute in microseconds, the unit of the remaining time it divides: 3,595 seconds left are
// 3,595,000,000 / 60,000,000 = 59 whole minutes.
constexpr qint64 kUmMinutoReenvioUs = 60000000LL;

// A text field of an answer; none when it is absent, empty or of another kind.
std::optional<QString> textoNaoVazio(const json& answer, const char* key) {
    // The kind is checked before the text is read, because get<std::string>() throws on a number.
    // An answer of {"code":12} therefore counts as having no code instead of failing with a JSON
    // error.
    const auto found = answer.find(key);
    if (found == answer.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace

VerificarEmailController::VerificarEmailController(
    std::shared_ptr<IAppConfigService> appConfigService, std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
    std::shared_ptr<IBaseCentralizadaService> baseCentralizadaService,
    std::shared_ptr<AmbienteServidorCloudController> ambienteServidorCloudController, AppController& appController)
    : appConfigService_(std::move(appConfigService)),
      dadosEmpresaService_(std::move(dadosEmpresaService)),
      baseCentralizadaService_(std::move(baseCentralizadaService)),
      ambiente_(std::move(ambienteServidorCloudController)),
      app_(appController) {}

bool VerificarEmailController::codeHasCorrect() const {
    // Both lengths are checked because two empty strings are equal: with nothing typed and no
    // expected code loaded, the comparison alone would report a right code.
    return code_.size() == kTamanhoCodigo && codigoEsperado_.size() == kTamanhoCodigo && code_ == codigoEsperado_;
}

QString VerificarEmailController::mascararEmail(const QString& email) {
    // For "fulano" before the "@", the position is 6, so two letters stay, 6 - 2 = 4 asterisks
    // follow, and the text from the "@" on is appended untouched.
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    // Without "@" the whole text is the local part.
    const qsizetype local = arroba < 0 ? email.size() : arroba;
    // Also keeps the repeat count below from reaching zero or going negative, for instance for an
    // empty text or one that starts with "@".
    if (local <= 2) return email;
    return email.left(2) + QString(local - 2, QLatin1Char('*')) + email.mid(local);
}

// An empty address is stored as none, so that the prompt has a single case for an unknown address.
void VerificarEmailController::setEmail(const std::optional<QString>& email, bool mascarar) {
    const std::optional<QString> shown =
        email && !email->isEmpty() ? std::optional<QString>(mascarar ? mascararEmail(*email) : *email) : std::nullopt;
    OffUiThread::runOnThreadOf(this, [&] {
        email_ = shown;
        emit changed();
    });
}

// Makes no thread hop of its own, so it must be called on the controller's thread. An unchanged
// value emits nothing, which spares the page a redraw.
void VerificarEmailController::setCodigoIncorreto(bool incorreto) {
    if (codigoIncorreto_ == incorreto) return;
    codigoIncorreto_ = incorreto;
    emit changed();
}

DadosEmpresaDto VerificarEmailController::dadosEmpresaCadastrados() const {
    // loadEmail reads the service directly because it can live without a company; the operations
    // that need the company's document or address come through here and stop with a message.
    std::optional<DadosEmpresaDto> dadosEmpresa = dadosEmpresaService_->get();
    if (!dadosEmpresa) throw AppException(QStringLiteral("Dados empresa não cadastrado."));
    return *dadosEmpresa;
}

AppConfigDto VerificarEmailController::appConfigCadastrado() const {
    std::optional<AppConfigDto> config = appConfigService_->get();
    if (!config) throw AppException(QStringLiteral("AppConfig não cadastrado."));
    return *config;
}

// With 4821 expected, the keys 4, 8 and 2 return true because nothing is wrong yet, and a fourth
// key of 0 returns false. A further digit is dropped while four are held, so the code stays 4820
// and the answer stays false. Backspace returns true even on an empty code. May throw when the
// fourth digit is right, since that sends a request and writes the settings.
bool VerificarEmailController::addValue(const std::optional<QString>& digito) {
    bool correto = false;
    OffUiThread::runOnThreadOf(this, [&] {
        if (!digito) {
            if (!code_.isEmpty()) code_.chop(1);
        } else if (code_.size() < kTamanhoCodigo && !digito->isEmpty()) {
            code_ += digito->at(0);
        }
        emit changed();
        correto = codeHasCorrect();
    });
    if (!digito) return true;
    if (correto) {
        // The activation's own writes are local: nothing goes to the central server yet.
        OffUiThread::runOnThreadOf(this, [this] { app_.baseCentralizada().setAtivada(false); });
        // Must come before the settings are written: if the request throws, emailVerificado is not
        // saved and the exception goes to the caller.
        contaAtivada();
        AppConfigDto config = appConfigCadastrado();
        config.emailVerificado = true;
        appConfigService_->saveOrUpdate(config);
        // The page reads the company and the server environment from the app as soon as this
        // method returns true, so both are refreshed before that.
        OffUiThread::runOnThreadOf(this, [this] {
            app_.carregarDadosEmpresa();
            ambiente_->load(app_.baseCentralizada());
        });
        return true;
    }
    bool errado = false;
    OffUiThread::runOnThreadOf(this, [&] {
        // Fewer than four digits are unfinished, not wrong: errado stays false and the caller gets
        // true.
        if (code_.size() != kTamanhoCodigo) return;
        errado = true;
        setCodigoIncorreto(true);
        // Bound to the controller: a page that has gone takes its pending reset with it.
        AppTimer::singleShot(2000, this, [this] { setCodigoIncorreto(false); });
    });
    return !errado;
}

// Drops only the typed digits. The expected code and the wrong-code flag stay, so the message can
// outlast the cleared boxes.
void VerificarEmailController::clearCode() {
    OffUiThread::runOnThreadOf(this, [this] {
        code_.clear();
        emit changed();
    });
}

bool VerificarEmailController::enviarEmail(bool atualizarCodigo) {
    const DadosEmpresaDto dadosEmpresa = dadosEmpresaCadastrados();
    AppConfigDto config = appConfigCadastrado();
    // One instant serves both the check and the remaining time, so the two cannot disagree at the
    // edge of the hour.
    const QDateTime agora = QDateTime::currentDateTime();
    if (config.isReenvioEmailAtivacaoBloqueado(agora)) {
        const qint64 minutos = config.tempoRestanteLiberacaoReenvioEmailAtivacao(agora) / kUmMinutoReenvioUs;
        throw AppException(kLimiteReenvio.arg(minutos));
    }
    // Reached only when the block no longer holds, so a count above two belongs to a finished
    // period. A count of 3 restarts at 0 and ends at 1 after this send; a count of 2 is left alone
    // and ends at 3.
    if (config.qtdReenvioEmailAtivacao > 2) {
        config.qtdReenvioEmailAtivacao = 0;
        config = appConfigService_->saveOrUpdate(config);
    }
    const json answer = OskelApi::post(
        QStringLiteral("oskel/enviar_email_verificacao"),
        {{"cnpj", dadosEmpresa.cpfCnpj.toStdString()}, {"atualizarCodigo", atualizarCodigo}});
    const std::optional<QString> codigo = textoNaoVazio(answer, "code");
    // Thrown before the count, the time and the code are updated, so an answer without a code does
    // not use up one of the allowed sends.
    if (!codigo) throw AppException(kRequisicaoIncompleta);
    OffUiThread::runOnThreadOf(this, [&] { codigoEsperado_ = *codigo; });
    config.qtdReenvioEmailAtivacao += 1;
    config.dataHoraUltimoReenvioEmailAtivacao = QDateTime::currentDateTime();
    config.codigoEmailVerificado = *codigo;
    appConfigService_->saveOrUpdate(config);
    return true;
}

// trocarEmail hands over the records it has just saved; without arguments both are read from the
// services. A missing company gives no address, and missing settings count as not activated.
void VerificarEmailController::loadEmail(std::optional<DadosEmpresaDto> dadosEmpresa,
                                         std::optional<AppConfigDto> appConfig) {
    if (!dadosEmpresa) dadosEmpresa = dadosEmpresaService_->get();
    if (!appConfig) appConfig = appConfigService_->get();
    // One flag decides two things: whether the page offers the change of address and whether the
    // address is masked.
    const bool ativa = appConfig && appConfig->contaAtivada;
    OffUiThread::runOnThreadOf(this, [&] {
        contaAtiva_ = ativa;
        emit changed();
    });
    setEmail(dadosEmpresa ? std::optional<QString>(dadosEmpresa->email) : std::nullopt, ativa);
}

void VerificarEmailController::loadCode() {
    AppConfigDto config = appConfigCadastrado();
    // Null, not merely empty, marks that no code is stored. trocarEmail writes a null text when
    // the service returned no code, so the next visit comes through here and mails one.
    if (config.codigoEmailVerificado.isNull()) {
        const DadosEmpresaDto dadosEmpresa = dadosEmpresaCadastrados();
        // Masks the address even for an account not yet activated, replacing what loadEmail
        // showed; loadEmail therefore has to run first.
        setEmail(dadosEmpresa.email, true);
        enviarEmail(true);
        // enviarEmail saved the code through its own copy of the settings, so the copy held here
        // still has none and must be read again.
        config = appConfigCadastrado();
    }
    OffUiThread::runOnThreadOf(this, [&] { codigoEsperado_ = config.codigoEmailVerificado; });
}

void VerificarEmailController::consultaAmbienteServidorCloud() {
    BaseCentralizadaDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = app_.baseCentralizada().toDto(); });
    // A state never loaded from the row carries no record fields: the row's are used.
    if (!record.base) record = baseCentralizadaService_->get().value_or(record);
    // A failed query leaves by exception before saveOrUpdate below, so this method then neither
    // saves the record nor updates the app's state.
    record.ambienteServidorCloud =
        baseCentralizadaService_->consultaApiAmbienteServidorCloudNoPortal(dadosEmpresaService_->get());
    const BaseCentralizadaDto saved = baseCentralizadaService_->saveOrUpdate(record);
    OffUiThread::runOnThreadOf(this, [&] { app_.atualizarInstanciaBaseCentralizada(saved); });
}

bool VerificarEmailController::trocarEmail(const QString& novoEmail) {
    DadosEmpresaDto dadosEmpresa = dadosEmpresaCadastrados();
    AppConfigDto config = appConfigCadastrado();
    // Refused before the request, so an unchanged address costs no call. The comparison is exact:
    // a difference in letter case counts as a new address.
    if (dadosEmpresa.email == novoEmail) throw AppException(QStringLiteral("Esse e-mail já está cadastrado na conta."));
    const json answer = OskelApi::post(QStringLiteral("oskel/trocar_email"),
                                       {{"cnpj", dadosEmpresa.cpfCnpj.toStdString()}, {"email", novoEmail.toStdString()}});
    dadosEmpresa.email = novoEmail;
    // Written only after the service has accepted the change, as a failed request throws above.
    // The missing code is reported after both rows are saved, because the address has already
    // changed on the service's side.
    dadosEmpresa = dadosEmpresaService_->saveOrUpdate(dadosEmpresa);
    const std::optional<QString> codigo = textoNaoVazio(answer, "codigo_verificacao_email");
    config.codigoEmailVerificado = codigo.value_or(QString());
    // The new address starts with the full allowance of sends, whatever the old one had used.
    config.qtdReenvioEmailAtivacao = 0;
    config = appConfigService_->saveOrUpdate(config);
    if (!codigo) throw AppException(kRequisicaoIncompleta);
    OffUiThread::runOnThreadOf(this, [&] { codigoEsperado_ = *codigo; });
    loadEmail(dadosEmpresa, config);
    return true;
}

void VerificarEmailController::contaAtivada() {
    const DadosEmpresaDto dadosEmpresa = dadosEmpresaCadastrados();
    const json answer =
        OskelApi::post(QStringLiteral("oskel/conta_ativada"), {{"cnpj", dadosEmpresa.cpfCnpj.toStdString()}});
    OffUiThread::runOnThreadOf(this, [&] { app_.atualizarInformacoesDaEmpresa(answer); });
}

std::optional<BaseCentralizadaDto> VerificarEmailController::buscarCargaInicial(LoadingDialogController& dialog) {
    dialog.setMessage(QStringLiteral("Verificando cadastro da empresa..."));
    QString cpfCnpj;
    OffUiThread::runOnThreadOf(this, [&] {
        // Copied on the controller's thread for use on the worker. With no company loaded in the
        // app it stays empty and is asked about as such.
        if (app_.dadosEmpresa()) cpfCnpj = app_.dadosEmpresa()->cpfCnpj;
    });
    bool cadastrada = false;
    try {
        cadastrada = baseCentralizadaService_->empresaCadastrada(cpfCnpj);
    } catch (const std::exception&) {
        // Unknown counts as not registered: the company can still join later from the
        // sync settings.
    }
    if (!cadastrada) return std::nullopt;
    json deviceInfo;
    OffUiThread::runOnThreadOf(this, [&] { deviceInfo = app_.deviceInfo(); });
    // Outside the try above on purpose of its effect: once the company is known to be registered,
    // a failure to fetch its record reaches the caller instead of passing for "not registered".
    return baseCentralizadaService_->buscarCadastroNoCloud(deviceInfo);
}

void VerificarEmailController::sincronizarCargaInicial(LoadingDialogController& dialog,
                                                       const BaseCentralizadaDto& record) {
    dialog.setMessage(QStringLiteral("Sincronizando dados da nuvem..."));
    baseCentralizadaService_->realizarSincronizacaoInicial(dialog, record);
    // Not reached when the load throws, so the app's state is refreshed only after a complete
    // load.
    OffUiThread::runOnThreadOf(this, [this] { app_.atualizarInstanciaBaseCentralizada(); });
}

void VerificarEmailController::concluirVerificacao(const std::optional<BaseCentralizadaDto>& record,
                                                   const std::optional<DadosEmpresaDto>& dadosEmpresa) {
    // The record wins over the kind of company: a registered legal entity goes to "/" and skips
    // the invoice set-up. Without a record, a missing company takes the same way as a natural
    // person.
    if (record) {
        Modular::instance().navigate(QStringLiteral("/"));
    } else if (dadosEmpresa && dadosEmpresa->isPessoaJuridica()) {
        Modular::instance().navigate(QStringLiteral("/nfe_config/nfe_config_primeiros_passos"));
    } else {
        Modular::instance().navigate(QStringLiteral("/dados_empresa/"),
                                     {{QStringLiteral("isPrimeirosPassos"), true},
                                      {QStringLiteral("isBackupRestaurado"), false}});
    }
}
