/*
 * Builds a route around the form and suspends until it closes, while one callback, shared by the
 * button and the optional Enter field, decides whether it may close with a value. A confirmation
 * closes with true and a dismissal with nothing, so the final answer rests on whether a value came
 * back.
 */
#include "app/shared/components/dialogs/form_entry_dialog.h"

#include <QLineEdit>
#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"

QCoro::Task<bool> FormEntryDialog::show(QWidget* context, FormWidget* form, FormEntryDialogOptions options) {
    auto* route = new DialogRoute(context);
    route->setObjectName(options.routeKey);
    QPointer<DialogRoute> self(route);
    auto confirmar = [self, form, verificar = options.verificar] {
        if (!self || self->isClosed()) return;
        if (!form->validate()) {
            form->setAutovalidate(true);
            return;
        }
        // Saved first so that `verificar` can check the saved values; a refusal does not undo the
        // save.
        form->save();
        try {
            if (verificar) verificar();
        } catch (...) {
            ErrorDialog::show(self, std::current_exception());
            return;
        }
        self->closeRoute(true);
    };
    if (options.confirmarComEnter)
        QObject::connect(options.confirmarComEnter, &QLineEdit::returnPressed, options.confirmarComEnter, confirmar);

    DefaultDialogOptions dialogOptions;
    dialogOptions.key = options.cardKey;
    dialogOptions.title = options.title;
    dialogOptions.showCancelButton = options.cancelavel;
    dialogOptions.textCancelButton = QStringLiteral("CANCELAR");
    dialogOptions.width = options.width;
    dialogOptions.actions = QList<DialogAction>{
        DialogAction::textButton(options.textoConfirmar, options.chaveConfirmar, confirmar)};
    route->setCard(new DefaultDialog(form, dialogOptions));
    // The route is not visible yet; Qt remembers the request and gives the focus once the window
    // is active.
    if (options.foco) options.foco->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    co_return result.has_value();
}
