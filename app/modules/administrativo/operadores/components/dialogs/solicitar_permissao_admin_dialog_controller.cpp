/*
 * Decides who may authorise a restricted action and keeps the log entry of the request. load
 * prepares the entry as not granted and tries to save it; permitir checks the typed credentials
 * and role, then completes that same entry. Both work on logDto_ without locking, so they must not
 * run at the same time.
 */
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog_controller.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

// app_ is kept as a reference, so the AppController must outlive this object.
SolicitarPermissaoAdminDialogController::SolicitarPermissaoAdminDialogController(
    std::shared_ptr<IOperadorService> operadorService, std::shared_ptr<ILogAutenticacaoService> logService,
    AppController& app)
    : operadorService_(std::move(operadorService)), logService_(std::move(logService)), app_(app) {}

QList<EnumFuncaoOperador> SolicitarPermissaoAdminDialogController::funcoesAutorizadas(EnumTipoAutenticacao tipo) {
    using F = EnumFuncaoOperador;
    switch (tipo) {
        case EnumTipoAutenticacao::sairAutoatendimento:
            return {F::admin, F::supervisor, F::gerente, F::caixa, F::atendente};
        case EnumTipoAutenticacao::abrirConfigNoAutoatendimento:
        case EnumTipoAutenticacao::abrirCaixaNoAutoatendimento:
            return {F::admin, F::gerente, F::supervisor, F::caixa};
        // Kinds not listed above, including ones added later, fall to the three administrative
        // roles.
        default:
            return {F::admin, F::supervisor, F::gerente};
    }
}

void SolicitarPermissaoAdminDialogController::load(EnumTipoAutenticacao tipo) {
    const std::optional<OperadorDto>& logado = app_.operador();
    const QString idLogado = logado && logado->base ? logado->base->id : QString();
    // Replaces the entry of an earlier opening, so a reused controller starts a new row.
    logDto_ = LogAutenticacaoDto(QStringLiteral("Permissão não concedida."), idLogado, tipo);
    if (idLogado.isEmpty()) return;
    try {
        // Keeping the saved entry lets permitir update this row. If saving throws, logDto_ stays
        // the unsaved one.
        logDto_ = logService_->saveOrUpdate(*logDto_);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

OperadorDto SolicitarPermissaoAdminDialogController::permitir(const QString& textoLog, EnumTipoAutenticacao tipo) {
    const std::optional<OperadorDto> operador = operadorService_->getByLoginAndSenhaArmazenada(login_, senhaArmazenada_);
    if (!operador) throw AppException(QStringLiteral("Operador inexistente."));
    if (!funcoesAutorizadas(tipo).contains(operador->funcao))
        throw AppException(QStringLiteral("Esse operador não tem permissão para realizar essa operação."));
    if (!logDto_) load(tipo);
    // Edited as a copy: if the save below throws, logDto_ still says not granted.
    LogAutenticacaoDto log = *logDto_;
    log.autorizada = true;
    log.idOperadorAutorizador = operador->base->id;
    log.detalhes = textoLog;
    if (log.idOperadorLogado.isEmpty()) log.idOperadorLogado = operador->base->id;
    logDto_ = logService_->saveOrUpdate(log);
    return *operador;
}

void SolicitarPermissaoAdminDialogController::setLogin(const QString& login) {
    login_ = login.isNull() ? QStringLiteral("") : login;
}

void SolicitarPermissaoAdminDialogController::setSenha(const QString& senhaDigitada) {
    senhaArmazenada_ = OperadorSenha::armazenada(senhaDigitada.isNull() ? QStringLiteral("") : senhaDigitada);
}

bool SolicitarPermissaoAdminDialogController::setMostrarSenha() {
    mostrarSenha_ = !mostrarSenha_;
    emit mostrarSenhaChanged(mostrarSenha_);
    return mostrarSenha_;
}
