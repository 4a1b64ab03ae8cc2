#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"

#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/services/erro_inicializacao_app_service.h"

ErroInicializacaoAppController::ErroInicializacaoAppController(
    std::shared_ptr<IErroInicializacaoAppService> service)
    : service_(std::move(service)) {}

void ErroInicializacaoAppController::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    emit loadingChanged(loading);
}

void ErroInicializacaoAppController::load() {
    setLoading(true);
    qtdReenvio_ = service_->getInfoReenvioEmailRestauracaoBackup().qtdReenvioEmailRestaurarBackup;
    const auto cpfCnpjEmail = service_->getCpfCnpjEmail();
    cpfCnpj_ = cpfCnpjEmail.cpfCnpj;
    email_ = cpfCnpjEmail.email;
    pendingChanges_ = service_->getDadosSincronizacao();
    setLoading(false);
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
