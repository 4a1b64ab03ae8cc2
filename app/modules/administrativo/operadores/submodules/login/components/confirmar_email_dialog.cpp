/*
 * Asks for a code sent by e-mail and answers whether the expected one was typed. The expected code
 * lives in one shared QString, read by the field's validator and replaced by the resend coroutine,
 * so a successful resend changes what the open dialog accepts. The Enter keys and the confirm
 * button all run the same check, and only that check closes the route with true.
 */
#include "app/modules/administrativo/operadores/submodules/login/components/confirmar_email_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/plugins/toast.h"
#include "pkg_utils/masked/mask_text_input_formatter_default.h"
#include "pkg_utils/validators/input_validator.h"

namespace confirmar_email_dialog {

// A new code is sent under the loading dialog; from then on it is the one expected.
QCoro::Task<> reenviar(QPointer<DialogRoute> dialog, std::shared_ptr<QString> esperado,
                       ConfirmarEmailDialog::Reenviar enviar) {
    // Kept so that it can be shown after the handler, once the dialog is known to exist. When the
    // sending throws, the assignment to *esperado is not reached and the previous code stays
    // valid.
    std::exception_ptr failure;
    try {
        auto reenviar = [enviar](LoadingDialogController&) { return enviar(); };
        *esperado = co_await LoadingDialog::inProgress(dialog, QStringLiteral("Verificando e-mail..."), std::move(reenviar));
    } catch (...) {
        failure = std::current_exception();
    }
    // The route may have been destroyed during the wait; then there is nothing left to show an
    // error or a notice on.
    if (!dialog) co_return;
    if (failure) {
        ErrorDialog::show(dialog, failure);
        co_return;
    }
    Toast::show(QStringLiteral("E-mail enviado"));
}

}  // namespace confirmar_email_dialog

QString ConfirmarEmailDialog::emailMascarado(const QString& email) {
    // Without an '@' the whole text counts as the local part. A local part of 7 characters gives
    // its first two and 7 - 4 = 3 stars; one of 2 would give -2, which the max turns into no
    // stars.
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    const QString local = arroba < 0 ? email : email.left(arroba);
    const QString dominio = arroba < 0 ? QString() : email.mid(arroba);
    return local.left(2) + QString(std::max<qsizetype>(0, local.size() - 4), QLatin1Char('*')) + dominio;
}

QCoro::Task<bool> ConfirmarEmailDialog::show(QWidget* context, QString codigo, QString email, Reenviar reenviar) {
    // Shared ownership, because a resend still running after show has returned writes to this
    // string.
    const auto esperado = std::make_shared<QString>(codigo);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QLabel* texto = DialogTexts::message(
        QStringLiteral("Digite o código de verificação que enviamos para o e-mail ") + emailMascarado(email), false,
        content);
    texto->setAlignment(Qt::AlignHCenter);
    column->addWidget(texto);
    auto* campo = new TextFormFieldWidget(
        {.label = QStringLiteral("Código"),
         .required = true,
         .centered = true,
         .validator =
             [esperado](const QString& digitado) {
                 // A null QString means valid. The comparison reads *esperado at each validation,
                 // so it follows a resend.
                 const QString vazio = InputValidator::required(digitado);
                 if (!vazio.isNull()) return vazio;
                 return digitado == *esperado ? QString() : QStringLiteral("Código inválido.");
             },
         .formatter = std::make_shared<MaskTextInputFormatterDefault>(QStringLiteral("####")),
         .key = QStringLiteral("Código")});
    column->addWidget(campo);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("ConfirmarEmailDialog"));
    const QPointer<DialogRoute> self(route);
    // One press of Enter may arrive both through returnPressed and through onKey; isClosed keeps
    // the second from closing the route again. The test of self comes first, so campo is not
    // touched once the route is gone.
    const auto confirmar = [self, campo] {
        if (self && !self->isClosed() && campo->validate()) self->closeRoute(true);
    };
    const auto reenviarEmail = [self, esperado, reenviar] {
        if (self) confirmar_email_dialog::reenviar(self, esperado, reenviar);
    };
    QObject::connect(campo->lineEdit(), &QLineEdit::returnPressed, route, confirmar);

    DefaultDialogOptions options;
    options.key = QStringLiteral("ConfirmarEmailDialog");
    options.title = QStringLiteral("Verifique seu e-mail!");
    // Wide enough for its three actions to stand in one row.
    options.width = 460;
    options.onKey = [confirmar](QKeyEvent* event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        confirmar();
        return true;
    };
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("REENVIAR E-MAIL"), QStringLiteral("Btn reenviar email"), reenviarEmail),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar codigo"), confirmar)};
    route->setCard(new DefaultDialog(content, options));
    campo->lineEdit()->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    // An empty answer counts as false.
    co_return result && result->toBool();
}
