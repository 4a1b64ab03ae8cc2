#include "app/modules/primeiros_passos/submodules/verificar_email/components/trocar_email_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/values/styles/default_styles.h"
#include "pkg_utils/validators/email_validator.h"

TrocarEmailDialog::TrocarEmailDialog(QWidget* context, VerificarEmailController& controller)
    : DialogRoute(context), controller_(controller) {
    setObjectName(QStringLiteral("TrocarEmailDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* texto = new QLabel(QStringLiteral("Outro código será enviado para o novo e-mail."));
    texto->setStyleSheet(QStringLiteral("font-size: 13px;"));
    texto->setWordWrap(true);
    column->addWidget(texto);
    column->addSpacing(15);
    form_ = new FormWidget;
    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(0, 0, 0, 0);
    auto* email = new TextFormFieldWidget({
        .label = QStringLiteral("E-mail"),
        .required = true,
        .validators = {std::make_shared<EmailValidator>()},
        .onSaved = [this](const QString& text) { email_ = text; },
        .key = QStringLiteral("TextForm novo email"),
    });
    email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText |
                                           Qt::ImhNoAutoUppercase);
    connect(email->lineEdit(), &QLineEdit::returnPressed, this, [this] { confirmar(); });
    fields->addWidget(email);
    column->addWidget(form_);

    DefaultDialogOptions options;
    options.title = QStringLiteral("Trocar e-mail");
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar troca email"),
                                 [this] { confirmar(); })};
    options.width = 480;
    setCard(new DefaultDialog(content, options));
    QTimer::singleShot(0, email->lineEdit(), [edit = email->lineEdit()] { edit->setFocus(); });
}

RouteResult TrocarEmailDialog::show(QWidget* context, VerificarEmailController& controller) {
    return launch(new TrocarEmailDialog(context, controller));
}

QCoro::Task<> TrocarEmailDialog::confirmar() {
    if (changing_) co_return;
    if (!form_->validate()) {
        form_->setAutovalidate(true);
        co_return;
    }
    form_->save();
    QPointer<TrocarEmailDialog> self(this);
    VerificarEmailController& controller = controller_;
    const QString email = email_;
    changing_ = true;
    std::exception_ptr failure;
    try {
        const QString mensagem = QStringLiteral("Aguarde...");
        auto trocar = [&controller, email](LoadingDialogController&) { controller.trocarEmail(email); };
        co_await LoadingDialog::inProgress(this, mensagem, std::move(trocar));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    changing_ = false;
    if (failure) {
        ErrorDialog::show(this, failure);
        co_return;
    }
    closeRoute();
    DefaultStyles::toast(QStringLiteral("E-mail alterado."));
}
