#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"

#include <QPointer>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

DashboardAlertasController::DashboardAlertasController(std::shared_ptr<NotaFiscalRepositoryLocal> notas,
                                                       std::function<QString()> idDispositivoAtual, QObject* parent)
    : QObject(parent), notas_(std::move(notas)), idDispositivoAtual_(std::move(idDispositivoAtual)) {}

void DashboardAlertasController::setExpandido(bool expandido) {
    if (expandido_ == expandido) return;
    expandido_ = expandido;
    emit changed();
}

QCoro::Task<> DashboardAlertasController::load() {
    QPointer<DashboardAlertasController> self(this);
    auto lida = std::make_shared<qint64>(0);
    std::function<void()> contar = [notas = notas_, lida, id = idDispositivoAtual_()] {
        *lida = notas->getQuantidadeNotasOfflines(id);
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(contar));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    qtdNotasOffline_ = *lida;
    emit changed();
}

QString DashboardAlertasController::descricaoQuantidade(qint64 quantidade, const QString& singular, const QString& plural) {
    const QString numero = quantidade >= 1000 ? QStringLiteral("999+") : QString::number(quantidade);
    return numero + u' ' + (quantidade < 2 ? singular : plural);
}
