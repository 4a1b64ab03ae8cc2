/*
 * Prepares the quote address away from the UI thread. `load` announces `changed` on starting, and
 * again once the address and any failure are stored, so a listener reads them in step.
 */
#include "app/modules/dorvak/controllers/solicitar_orcamento_dorvak_controller.h"

#include <QPointer>

#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

SolicitarOrcamentoDorvakController::SolicitarOrcamentoDorvakController(std::shared_ptr<DorvakService> dorvak, QObject* parent)
    : QObject(parent), dorvak_(std::move(dorvak)) {}

QCoro::Task<> SolicitarOrcamentoDorvakController::load() {
    QPointer<SolicitarOrcamentoDorvakController> self(this);
    loading_ = true;
    emit changed();
    // The worker writes through its own shared copy, so it needs nothing from the controller.
    auto url = std::make_shared<QString>();
    std::function<void()> preparar = [dorvak = dorvak_, url] {
        // The Base64 travels as it is: the front end reads it back unchanged.
        const QByteArray solicitacao = QByteArray::fromStdString(dorvak->getSolicitacaoOrcamento().toJson().dump());
        *url = DorvakApi::frontUrl() + QStringLiteral("?solicitacao=") + QString::fromLatin1(solicitacao.toBase64());
    };
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(preparar));
    // Destroyed during the wait: no member may be touched.
    if (!self) co_return;
    externalUrl_ = *url;
    falha_ = falha;
    loading_ = false;
    emit changed();
}
