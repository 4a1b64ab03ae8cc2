#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"

#include <QPointer>
#include <QStorageInfo>

#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/utils/working_folder.h"

namespace dashboard_alertas_controller {

double porcentagemEmUso() {
    const QStorageInfo disco(WorkingFolder::path());
    if (!disco.isValid() || disco.bytesTotal() <= 0) return 0;
    return 100.0 * double(disco.bytesTotal() - disco.bytesAvailable()) / double(disco.bytesTotal());
}

}  // namespace dashboard_alertas_controller

DashboardAlertasController::DashboardAlertasController(std::shared_ptr<NotaFiscalRepositoryLocal> notas,
                                                       std::function<QString()> idDispositivoAtual,
                                                       MedirArmazenamento medirArmazenamento, QObject* parent)
    : QObject(parent),
      notas_(std::move(notas)),
      idDispositivoAtual_(std::move(idDispositivoAtual)),
      medirArmazenamento_(medirArmazenamento ? std::move(medirArmazenamento)
                                             : MedirArmazenamento(dashboard_alertas_controller::porcentagemEmUso)) {}

bool DashboardAlertasController::exibirAvisoArmazenamento() const {
    return !avisoArmazenamentoFechado_ && porcentagemArmazenamento_ &&
           AvisoArmazenamentoStatusCard::deveExibir(*porcentagemArmazenamento_);
}

void DashboardAlertasController::fecharAvisoArmazenamento() {
    if (avisoArmazenamentoFechado_) return;
    avisoArmazenamentoFechado_ = true;
    emit changed();
}

void DashboardAlertasController::setExpandido(bool expandido) {
    if (expandido_ == expandido) return;
    expandido_ = expandido;
    emit changed();
}

QCoro::Task<> DashboardAlertasController::load() {
    QPointer<DashboardAlertasController> self(this);
    auto lida = std::make_shared<qint64>(0);
    auto emUso = std::make_shared<double>(0);
    std::function<void()> contar = [notas = notas_, lida, emUso, medir = medirArmazenamento_, id = idDispositivoAtual_()] {
        *emUso = medir();
        *lida = notas->getQuantidadeNotasOfflines(id);
    };
    auto aguardaOutcomeOf = OffUiThread::outcomeOf(std::move(contar));
    const std::exception_ptr falha = co_await std::move(aguardaOutcomeOf);
    if (falha) std::rethrow_exception(falha);
    if (!self) co_return;
    qtdNotasOffline_ = *lida;
    porcentagemArmazenamento_ = *emUso;
    emit changed();
}

QString DashboardAlertasController::descricaoQuantidade(qint64 quantidade, const QString& singular, const QString& plural) {
    const QString numero = quantidade >= 1000 ? QStringLiteral("999+") : QString::number(quantidade);
    return numero + u' ' + (quantidade < 2 ? singular : plural);
}
