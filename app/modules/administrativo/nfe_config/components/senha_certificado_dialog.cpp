#include "app/modules/administrativo/nfe_config/components/senha_certificado_dialog.h"

#include <QLineEdit>
#include <QPointer>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/validators/input_validator.h"

QCoro::Task<std::optional<QString>> SenhaCertificadoDialog::show(QWidget* context) {
    // The form's own field: "* Senha", and under it a line kept for the message, in the
    // error colour, so the dialog never has to grow or scroll to show it.
    TextFormFieldOptions senha;
    senha.label = QStringLiteral("Senha");
    senha.required = true;
    senha.obscure = true;
    senha.validator = [](const QString& texto) { return InputValidator::required(texto); };
    senha.key = QStringLiteral("Senha");
    auto* field = new TextFormFieldWidget(senha);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("SenhaCertificadoDialog"));
    QPointer<DialogRoute> self(route);
    auto confirmar = [self, field] {
        if (!self || self->isClosed() || !field->validate()) return;
        self->closeRoute(field->text());
    };
    QObject::connect(field->lineEdit(), &QLineEdit::returnPressed, field, confirmar);
    // Once refused, the message follows what is typed.
    QObject::connect(field->lineEdit(), &QLineEdit::textEdited, field, [field] {
        if (!field->shownError().isEmpty()) field->validate();
    });

    DefaultDialogOptions options;
    options.key = QStringLiteral("SenhaCertificadoDialog");
    options.title = QStringLiteral("Senha do certificado");
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.width = 400;
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(field, options));
    field->lineEdit()->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    if (!result) co_return std::nullopt;
    co_return result->toString();
}
