/*
 * Builds the closing dialog of a menu run: a success card whose action list gains a details button
 * only when the run recorded failures. That button starts a separate coroutine that opens a
 * copyable text dialog over the card. The OK button pops the route, which lets the awaiting show()
 * finish.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/components/info_sincronizacao_ifood_concluida_dialog.h"

#include <QPointer>

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/dtos/sincronizacao_ifood_context.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/info_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"

namespace info_sincronizacao_ifood_concluida_dialog {
namespace {

// The failures as text the operator can copy.
QCoro::Task<> detalhes(QPointer<QWidget> context, QString texto) {
    // The guarded pointer turns null once the card is destroyed, so a late call ends here instead
    // of opening a dialog over a dead widget.
    if (!context) co_return;
    co_await InfoDialog::ok(context, std::move(texto), QStringLiteral("Cardápio sincronizado com erros."), true);
}

}  // namespace
}  // namespace info_sincronizacao_ifood_concluida_dialog

QCoro::Task<> InfoSincronizacaoIFoodConcluidaDialog::show(QWidget* context, const SincronizacaoIFoodContext& sincronizacaoIFoodContext) {
    // Copied before the first suspension, so nothing after the co_await depends on the caller's
    // context.
    const QStringList erros = sincronizacaoIFoodContext.errosSincronizacao;
    QWidget* content = SuccessDialog::content(QStringLiteral("Cardápio sincronizado."));
    content->setObjectName(QStringLiteral("InfoSincronizacaoIFoodConcluidaDialog"));

    QList<DialogAction> actions;
    if (!erros.isEmpty()) {
        // One failure per line under the heading: two failures give three lines of text.
        const QString texto = QStringLiteral("Produtos com erro de sincronização:\n") + erros.join(QLatin1Char('\n'));
        const QPointer<QWidget> sobre(content);
        // The click handler drops the returned task, so the text is captured by value and passed
        // by value: the coroutine then keeps its own copy and needs neither this function's locals
        // nor the lambda.
        actions << DialogAction::textButton(QStringLiteral("DETALHES"), QStringLiteral("btn detalhes sincronizacao ifood"),
                                            [sobre, texto] { info_sincronizacao_ifood_concluida_dialog::detalhes(sobre, texto); });
    }
    actions << DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok sincronizacao ifood"),
                                        [] { Navigator::instance().popRoute(true); });
    DefaultDialogOptions options;
    options.showCancelButton = false;
    options.actions = actions;
    co_await DialogRoute::showCard(context, new PopScopeWidget(new DefaultDialog(content, options), false));
}
