/*
 * Runs a synchronisation coroutine behind a loading dialog and then chooses the closing dialog
 * from how the run ended. Cancel requests are queued to the screen's thread and share one flag
 * with the coroutine, which turns it off before any closing dialog opens.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/ifood_helper.h"

#include <QPointer>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/info_sincronizacao_ifood_concluida_dialog.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/exceptions/operation_canceled_exception.h"

QCoro::Task<> IFoodHelper::executarSincronizacaoIFood(QWidget* context, std::function<bool()> onCancel,
                                                      const SincronizacaoIFoodContext& sincronizacaoIFoodContext,
                                                      std::function<QCoro::Task<>()> sincronizar) {
    const QPointer<QWidget> tela(context);
    // The dialog starts its cancel on a worker: the request comes back here, and one arriving
    // after the run ended is dropped, so it cannot outlive the caller's clearing of it.
    auto rodando = std::make_shared<bool>(true);
    std::function<void()> cancelar = [tela, rodando, onCancel] {
        QMetaObject::invokeMethod(
            tela.data(), [rodando, onCancel] {
                // Tested when the queued call runs, not when it is posted. The bool that onCancel
                // returns is ignored.
                if (*rodando) onCancel();
            },
            Qt::QueuedConnection);
    };
    std::function<QCoro::Task<>(LoadingDialogController&)> fluxo = [sincronizar](LoadingDialogController&) {
        return sincronizar();
    };
    // C++ forbids co_await inside a catch handler, so the handler only records the stop and the
    // dialog is awaited further down.
    bool interrompida = false;
    try {
        QCoro::Task<> espera = LoadingDialog::whileAwaiting(context, QStringLiteral("Sincronizando com o iFood..."),
                                                            std::move(fluxo), std::move(cancelar), true);
        co_await std::move(espera);
    } catch (const OperationCanceledException&) {
        interrompida = true;
    }
    *rodando = false;
    // The screen can be destroyed while the run is suspended; the QPointer is then null and there
    // is nothing to show a dialog over.
    if (!tela) co_return;
    if (interrompida) {
        co_await InfoDialog::ok(tela, QStringLiteral("A sincronização do cardápio com o iFood foi interrompida pelo usuário."),
                                QStringLiteral("Sincronização interrompida."));
        co_return;
    }
    // The context is a reference read after the run, so the caller must keep it alive until this
    // task finishes.
    co_await InfoSincronizacaoIFoodConcluidaDialog::show(tela, sincronizacaoIFoodContext);
}
