/*
 * Builds a digits-only field over a numeric keypad inside a dialog route, then suspends until that
 * route closes. Typed keys and keypad presses both end up in the field's text, which stays the one
 * copy of the code while the dialog is open. Confirming validates the form, saves it and closes
 * the route, in that order: the save is what fills the shared string that the route then carries
 * back as its answer.
 */
#include "app/modules/produto/components/editar_codigo_fiscal_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"

QCoro::Task<std::optional<QString>> EditarCodigoFiscalDialog::show(QWidget* context, Opcoes opcoes) {
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    // Held by both the field's onSaved and the confirm handler; it stays empty until form->save()
    // runs.
    auto digitado = std::make_shared<QString>();
    TextFormFieldOptions options;
    options.label = opcoes.rotulo;
    options.key = opcoes.rotulo;
    options.required = opcoes.obrigatorio;
    options.maxLength = opcoes.digitos;
    options.validator = opcoes.validar;
    options.onSaved = [digitado](const QString& texto) { *digitado = texto.trimmed(); };
    auto* campo = new TextFormFieldWidget(options);
    // The pattern accepts partial codes so that typing can pass through them: for 8 digits it is
    // [0-9]{0,8}. The exact length is left to opcoes.validar at confirmation.
    campo->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(opcoes.digitos)), campo->lineEdit()));
    campo->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    if (opcoes.inicial) campo->setText(*opcoes.inicial);
    column->addSpacing(8);
    column->addWidget(campo);
    column->addSpacing(8);
    // The keypad replaces the field's text as a whole; a key that would pass the code's
    // length is ignored, as the field itself does.
    NumericKeyboardOptions teclado;
    teclado.keySize = 25;
    teclado.showDoubleZero = true;
    const int digitos = opcoes.digitos;
    auto* keypad = new NumericKeyboardWidget(
        [campo, digitos](const std::optional<QString>& tecla) {
            QString texto = campo->text();
            // No key value means backspace; chopping an empty text leaves it empty.
            if (!tecla) {
                texto.chop(1);
            } else {
                // With 8 digits allowed and 7 present, "00" would give 9 and is dropped whole,
                // while "0" gives 8 and goes in.
                if (texto.size() + tecla->size() > digitos) return;
                texto += *tecla;
            }
            campo->setText(texto);
        },
        teclado);
    keypad->setObjectName(QStringLiteral("Teclado numérico"));
    column->addWidget(keypad);

    auto* route = new DialogRoute(context);
    route->setObjectName(opcoes.chave);
    QPointer<DialogRoute> self(route);
    auto confirmar = [self, form, digitado] {
        // A second Enter or click after the route has closed or been destroyed must not answer
        // again.
        if (!self || self->isClosed()) return;
        if (!form->validate()) {
            form->setAutovalidate(true);
            return;
        }
        form->save();
        self->closeRoute(*digitado);
    };
    DefaultDialogOptions dialogOptions;
    // Enter confirms whichever holds the keys, the field or the keypad, which takes them as it
    // shows; the field passes its Enter on.
    dialogOptions.onKey = [confirmar](QKeyEvent* event) {
        // Return and the numeric pad's Enter are separate Qt keys, so both are tested.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        confirmar();
        return true;
    };
    dialogOptions.key = opcoes.chave + QStringLiteral("Card");
    dialogOptions.title = opcoes.titulo;
    dialogOptions.textCancelButton = QStringLiteral("CANCELAR");
    dialogOptions.width = 360;
    dialogOptions.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(form, dialogOptions));
    campo->lineEdit()->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    // No answer means the dialog was left without confirming. A confirmed blank code still arrives
    // as an empty string, so callers can tell the two apart.
    if (!result) co_return std::nullopt;
    co_return result->toString();
}
