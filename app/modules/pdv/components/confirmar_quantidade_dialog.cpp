/*
 * Asks the operator to confirm or correct an item's quantity and returns it as a double. The value
 * is formatted into a masked text field, validated and parsed back when the button is pressed,
 * then carried out as the route's answer. A key hook swallows Enter, leaving the button as the
 * deliberate way to confirm.
 */
#include "app/modules/pdv/components/confirmar_quantidade_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/plugins/beep_plugin.h"
#include "app/shared/plugins/plugin_manager.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"

QCoro::Task<std::optional<double>> ConfirmarQuantidadeDialog::show(QWidget* context, int casasDecimais, double quantidade) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(DialogTexts::message(QStringLiteral("Confirme a quantidade do item"), false, content));
    TextFormFieldOptions campo;
    campo.label = QStringLiteral("Quantidade do item");
    campo.required = true;
    campo.key = QStringLiteral("TextForm Qtd Item");
    campo.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::decimal(casasDecimais));
    auto* field = new TextFormFieldWidget(campo, content);
    // Formatted with the same number of decimals as the mask above, so the starting text has the
    // shape the field expects.
    field->setText(DoubleExtension::numberFormat(quantidade, casasDecimais));
    column->addWidget(field);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ConfirmarQuantidadeDialog"));
    QPointer<DialogRoute> self(route);
    DefaultDialogOptions options;
    options.width = 360;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), [self, field] {
            // The route is tested first because field is a plain pointer to a widget inside its
            // card; once the route is gone, field must not be touched. A failed validation keeps
            // the dialog open.
            if (!self || !field->validate()) return;
            self->closeRoute(StringExtension::convertToDouble(field->text()));
        })};
    // Every Enter only beeps: a scanner's Enter must not confirm a quantity nobody looked at.
    options.onKey = [](QKeyEvent* event) {
        // Covers the main Enter key and the keypad one, which Qt reports as different keys.
        // Returning true marks the key as handled; other keys return false and reach the field for
        // typing.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter) PluginManager::getInstance().beep.beepError();
        return enter;
    };
    route->setCard(new DefaultDialog(content, options));
    field->lineEdit()->setFocus();
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // A dismissed dialog, or an answer that cannot be read as a number, gives no quantity. Zero is
    // thus never used to mean cancelled.
    if (!answer || !answer->canConvert<double>()) co_return std::nullopt;
    co_return answer->toDouble();
}
