/*
 * Keeps what the damaged database still tells and enforces the limit on confirmation e-mails.
 * load() fills the fields from the service and has to run before the other methods can answer
 * usefully. enviarEmail() checks the limit first, then sends, counts and stores, so the limit
 * survives a restart of the application.
 */
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"
#include "pkg_utils/exceptions/app_exception.h"

ErroInicializacaoAppController::ErroInicializacaoAppController(
    std::shared_ptr<IErroInicializacaoAppService> service, QString cnpjIsento, Relogio agora)
    : service_(std::move(service)), cnpjIsento_(std::move(cnpjIsento)), agora_(std::move(agora)) {}

void ErroInicializacaoAppController::setLoading(bool loading) {
    // Stays silent when nothing changes. As loading_ starts true, the first load() signals only
    // its end.
    if (loading_ == loading) return;
    loading_ = loading;
    emit loadingChanged(loading);
}

void ErroInicializacaoAppController::load() {
    setLoading(true);
    const auto reenvio = service_->getInfoReenvioEmailRestauracaoBackup();
    qtdReenvio_ = reenvio.qtdReenvioEmailRestaurarBackup;
    ultimoReenvio_ = reenvio.dataHoraUltimoReenvioEmailRestaurarBackup;
    const auto cpfCnpjEmail = service_->getCpfCnpjEmail();
    cpfCnpj_ = cpfCnpjEmail.cpfCnpj;
    email_ = cpfCnpjEmail.email;
    pendingChanges_ = service_->getDadosSincronizacao();
    setLoading(false);
}

bool ErroInicializacaoAppController::exigeConfirmacaoEmail() const {
    // A missing value and an empty one count alike, and before load() both are missing.
    return !email_.value_or(QString()).isEmpty() && !cpfCnpj_.value_or(QString()).isEmpty();
}

void ErroInicializacaoAppController::verificaQtdReenviarEmail() {
    if (qtdReenvio_ < kLimiteReenvio) return;
    const bool isento = !cnpjIsento_.isEmpty() && cpfCnpj_ == cnpjIsento_;
    // Counter and time are stored together; a counter without a time holds nobody back.
    const bool horaPassou = !ultimoReenvio_ || ultimoReenvio_->secsTo(agora_()) >= 60 * 60;
    if (!isento && !horaPassou) {
        throw AppException(
            QStringLiteral("Você ultrapassou o limite permitido de reenvio de e-mails. Aguarde 60 minuto(s)."));
    }
    // The count restarts for an exempt company too, and the old time stays until the next e-mail
    // replaces it.
    qtdReenvio_ = 0;
    service_->updateInfoReenvioEmailRestauracaoBackup(ultimoReenvio_, qtdReenvio_);
}

QString ErroInicializacaoAppController::enviarEmail(const QString& assunto) {
    verificaQtdReenviarEmail();
    if (cpfCnpj_.value_or(QString()).isEmpty()) throw AppException(QStringLiteral("CPF/CNPJ não encontrado."));
    const std::optional<QString> codigo = service_->enviarEmail(*cpfCnpj_, assunto);
    // Reached only when the service call did not throw, so a failed request uses up none of the
    // allowance.
    ++qtdReenvio_;
    ultimoReenvio_ = agora_();
    service_->updateInfoReenvioEmailRestauracaoBackup(ultimoReenvio_, qtdReenvio_);
    if (!codigo || codigo->isEmpty())
        throw AppException(QStringLiteral("Não foi possível gerar o código de verificação."));
    // Kept only when usable, so an answer without a code leaves an earlier one in place.
    codigo_ = codigo;
    return *codigo;
}

QString ErroInicializacaoAppController::textoAlertaRestauracao(int pendentes) {
    const QString primeira = pendentes == 1
                                 ? QStringLiteral("Existe 1 sincronização pendente.\n")
                                 : QStringLiteral("Existem %1 sincronizações pendentes.\n").arg(pendentes);
    return primeira +
           QStringLiteral("Ao continuar, você perderá os dados salvos neste dispositivo. Deseja continuar?");
}

void ErroInicializacaoAppController::restaurarBancoDeDadosCorrompido() {
    service_->restaurarBancoDeDadosCorrompido();
}
