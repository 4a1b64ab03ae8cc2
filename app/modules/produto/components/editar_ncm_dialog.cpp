#include "app/modules/produto/components/editar_ncm_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "pkg_utils/validators/input_validator.h"

QString EditarNcmDialog::validar(const QString& ncm) {
    const QString obrigatorio = InputValidator::required(ncm);
    if (!obrigatorio.isNull()) return obrigatorio;
    if (ncm.trimmed().size() != 8) return QStringLiteral("O NCM deve conter 8 dígitos.");
    return QString();
}

QCoro::Task<std::optional<QString>> EditarNcmDialog::show(QWidget* context, std::optional<QString> ncm) {
    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    auto digitado = std::make_shared<QString>();
    TextFormFieldOptions options;
    options.label = QStringLiteral("NCM");
    options.key = QStringLiteral("NCM");
    options.required = true;
    options.maxLength = 8;
    options.validator = &EditarNcmDialog::validar;
    options.onSaved = [digitado](const QString& texto) { *digitado = texto.trimmed(); };
    auto* campo = new TextFormFieldWidget(options);
    campo->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), campo->lineEdit()));
    campo->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    if (ncm) campo->setText(*ncm);
    column->addWidget(campo);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("EditarNcmDialog"));
    QPointer<DialogRoute> self(route);
    auto confirmar = [self, form, digitado] {
        if (!self || self->isClosed()) return;
        if (!form->validate()) {
            form->setAutovalidate(true);
            return;
        }
        form->save();
        self->closeRoute(*digitado);
    };
    QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, campo, confirmar);
    DefaultDialogOptions dialogOptions;
    dialogOptions.key = QStringLiteral("EditarNcmDialogCard");
    dialogOptions.title = QStringLiteral("Editar NCM");
    dialogOptions.textCancelButton = QStringLiteral("CANCELAR");
    dialogOptions.width = 360;
    dialogOptions.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), confirmar)};
    route->setCard(new DefaultDialog(form, dialogOptions));
    campo->lineEdit()->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    if (!result) co_return std::nullopt;
    co_return result->toString();
}
