/*
 * Builds the register opening dialog inside a single coroutine, with a keypad, an amount label and
 * a confirm button. The typed digits live in one shared string: the keypad callback changes it and
 * the confirm action reads it, both turning it into an amount the same way. Confirming calls the
 * controller and closes the route only when that succeeds. The coroutine ends once the route has
 * closed.
 */
#include "app/modules/pdv/components/abertura_caixa_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/double_extension.h"

QCoro::Task<> AberturaCaixaDialog::show(QWidget* context, PdvController* controller) {
    // Guarded pointers become null when their object is destroyed, so the callbacks below can tell
    // that the controller or the route has gone.
    QPointer<PdvController> c(controller);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* valor = new QLabel(DoubleExtension::money(0), content);
    valor->setObjectName(QStringLiteral("Valor abertura caixa"));
    valor->setFont(AppTheme::current().font(25, QFont::Bold));
    column->addWidget(valor);
    // Shared because the keypad and the confirm action each hold it, and both can run after the
    // code that builds the dialog has passed.
    auto digitos = std::make_shared<QString>();
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AberturaCaixaDialog"));
    QPointer<DialogRoute> self(route);
    NumericKeyboardOptions teclado;
    teclado.showDoubleZero = true;
    teclado.grabFocus = true;
    // The amount follows the price keypad's rule: digits enter as centavos from the right.
    auto* keypad = new NumericKeyboardWidget(
        [digitos, valor, self](const std::optional<QString>& tecla) {
            try {
                *digitos = InformarPrecoVendaDialog::aplicarTecla(*digitos, tecla);
            } catch (const std::exception& e) {
                // When the key is refused the assignment has not happened, so the digits and the
                // label stay as they were. The error is shown without waiting for it to be closed.
                if (self) ErrorDialog::show(self, e);
                return;
            }
            // "12345" shows as 123.45, and an empty string converts to 0, so clearing the digits
            // shows zero again.
            valor->setText(DoubleExtension::money(digitos->toLongLong() / 100.0));
        },
        teclado, content);
    column->addSpacing(15);
    column->addWidget(keypad);

    // Shared by the button and the Enter keys, so both confirm in the same way.
    const auto abrir = [self, c, digitos] {
        if (!self || !c) return;
        try {
            // The amount is computed again from the digits with the label's own formula, so what
            // is opened matches what is shown. No digits means opening with 0.
            c->abrirCaixa(BaseCentralizadaState::idDispositivo(), Clock::current().now(), digitos->toLongLong() / 100.0);
        } catch (const std::exception& e) {
            ErrorDialog::show(self, e);
            // The dialog stays open with its digits, so the user can try again.
            return;
        }
        self->closeRoute(true);
    };
    DefaultDialogOptions options;
    options.title = QStringLiteral("Abertura de caixa");
    options.width = 400;
    options.canBeFullScreen = true;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("ABRIR CAIXA"), QStringLiteral("Btn abrir caixa"), abrir)};
    options.onKey = [abrir](QKeyEvent* event) {
        // Qt reports the main Enter key and the numeric pad's as different keys, so both are
        // tested. Returning false reports the other keys as not handled.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        abrir();
        return true;
    };
    route->setCard(new DefaultDialog(content, options));
    keypad->setFocus();
    const RouteResult fechado = DialogRoute::launch(route);
    // The value the route closes with is dropped: a caller learns that the dialog has ended, not
    // whether the register was opened.
    co_await fechado;
}
