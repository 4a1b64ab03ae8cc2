/*
 * Routes requests for an authorising operator to an installed handler, and builds the dialog that
 * can answer them. abrir lays out the form, starts writing the log row in the background and waits
 * for the route's answer; PERMITIR or Enter in the password field starts permitir, which
 * validates, waits for that row and lets the controller decide. On success the operator travels
 * back as the route's result, and abrir turns any other answer into none. Widgets are held through
 * QPointer and the controller through shared_ptr, because the coroutines can outlast the dialog.
 */
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/senha_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"

namespace solicitar_permissao_admin_dialog {
// A function-local static is built on first use, so the handler can be installed or read during
// start-up regardless of initialisation order. It begins empty, which show treats as a refusal.
SolicitarPermissaoAdminDialog::Handler& handler() {
    static SolicitarPermissaoAdminDialog::Handler instance;
    return instance;
}
}  // namespace solicitar_permissao_admin_dialog

// The request is taken by value so that it lives in the coroutine frame: the handler receives only
// a reference to it and may suspend for as long as the dialog is open.
QCoro::Task<std::optional<OperadorDto>> SolicitarPermissaoAdminDialog::show(
    SolicitacaoPermissaoAdmin solicitacao) {
    // A copy: the handler may be replaced while the dialog is open.
    const Handler handler = solicitar_permissao_admin_dialog::handler();
    if (!handler) co_return std::nullopt;
    co_return co_await handler(solicitacao);
}

void SolicitarPermissaoAdminDialog::setHandler(Handler handler) {
    solicitar_permissao_admin_dialog::handler() = std::move(handler);
}

namespace solicitar_permissao_admin_dialog {

// PERMITIR: the fields are checked and handed over, then the authorisation runs under the
// progress dialog once the opening's row has been written; a failure leaves the dialog open.
QCoro::Task<> permitir(QPointer<DialogRoute> route, QPointer<FormWidget> form,
                       std::shared_ptr<SolicitarPermissaoAdminDialogController> controller,
                       SolicitacaoPermissaoAdmin solicitacao, AsyncResult<std::exception_ptr> aberto,
                       std::shared_ptr<bool> ocupado) {
    // A second Enter or click while an authorisation is running ends here. The flag is set only
    // after validation, so an incomplete form never locks the dialog.
    if (!route || route->isClosed() || !form || *ocupado) co_return;
    if (!form->validate()) {
        form->setAutovalidate(true);
        co_return;
    }
    form->save();
    *ocupado = true;
    // load and the controller's permitir both use the controller's log entry, and load runs off
    // the UI thread. Waiting here keeps them from overlapping and lets permitir complete the row
    // of this opening instead of creating another.
    co_await aberto;
    std::exception_ptr failure;
    std::optional<OperadorDto> autorizador;
    try {
        // Captures the controller by shared_ptr and the text and kind by copy, so the work does
        // not depend on the dialog's lifetime.
        auto autorizar = [controller, texto = solicitacao.textoPermissao, tipo = solicitacao.tipo](LoadingDialogController&) {
            return controller->permitir(texto, tipo);
        };
        autorizador = co_await LoadingDialog::inProgress(route, QStringLiteral("Permitindo acesso..."), std::move(autorizar));
    } catch (...) {
        // Only stored here, so that the busy flag is cleared on success and failure alike before
        // anything is shown.
        failure = std::current_exception();
    }
    *ocupado = false;
    // The dialog may have been closed or destroyed during the waits, so the check from the start
    // has to be repeated before the route is used.
    if (!route || route->isClosed()) co_return;
    if (failure) {
        ErrorDialog::show(route, failure);
        co_return;
    }
    // Wrapped in a QVariant holding an OperadorDto, the type abrir looks for in the answer.
    route->closeRoute(QVariant::fromValue(*autorizador));
}

}  // namespace solicitar_permissao_admin_dialog

QCoro::Task<std::optional<OperadorDto>> SolicitarPermissaoAdminDialog::abrir(
    std::shared_ptr<SolicitarPermissaoAdminDialogController> controller, SolicitacaoPermissaoAdmin solicitacao) {
    // Derived from the same role list that permitir enforces, so the hint about an administrator
    // cannot drift from the real rule.
    const bool apenasAdministradores = EnumFuncaoOperadorExtension::permitirApenasAdministradores(
        SolicitarPermissaoAdminDialogController::funcoesAutorizadas(solicitacao.tipo));

    auto* form = new FormWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel* mensagem = DialogTexts::message(solicitacao.mensagem, false, form);
    mensagem->setObjectName(QStringLiteral("SolicitarPermissaoAdminDialogMensagem"));
    column->addWidget(mensagem);
    if (apenasAdministradores) column->addWidget(DialogTexts::message(QStringLiteral("Um administrador deverá dar permissão."), false, form));
    if (!solicitacao.detalhes.isEmpty()) {
        column->addSpacing(15);
        auto* detalhes = new QLabel(solicitacao.detalhes, form);
        detalhes->setObjectName(QStringLiteral("SolicitarPermissaoAdminDialogDetalhes"));
        detalhes->setWordWrap(true);
        detalhes->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; padding: 10px; border-radius: 6px; }")
                                    .arg(AppTheme::background().name()));
        column->addWidget(detalhes);
    }
    column->addSpacing(15);
    auto* login = new TextFormFieldWidget({.label = QStringLiteral("Login"),
                                           .required = true,
                                           .onChanged = [controller](const QString& texto) { controller->setLogin(texto); },
                                           .key = QStringLiteral("SolicitarPermissaoAdminDialogLoginField")});
    // The field is created without a parent; adding it to the form's layout makes the form its
    // parent.
    column->addWidget(login);
    column->addSpacing(15);
    SenhaFormFieldWidget::Options senhaOptions;
    senhaOptions.label = QStringLiteral("Senha");
    senhaOptions.required = true;
    senhaOptions.key = QStringLiteral("SolicitarPermissaoAdminDialogSenhaField");
    senhaOptions.obscureText = !controller->mostrarSenha();
    senhaOptions.onChanged = [controller](const QString& texto) { controller->setSenha(texto); };
    auto* senha = new SenhaFormFieldWidget(senhaOptions);
    // setMostrarSenha flips the flag and returns the new value. Starting hidden, the first click
    // returns true, so obscureText becomes false and the password appears.
    QObject::connect(senha->eyeButton(), &QAbstractButton::clicked, senha,
                     [controller, senha] { senha->setObscureText(!controller->setMostrarSenha()); });
    column->addWidget(senha);

    auto* route = new DialogRoute(solicitacao.context);
    route->setObjectName(QStringLiteral("SolicitarPermissaoAdminDialog"));
    const QPointer<DialogRoute> self(route);
    const QPointer<FormWidget> formulario(form);
    // The opening's row is written while the dialog is already shown.
    std::function<void()> abrirRegistro = [controller, tipo = solicitacao.tipo] { controller->load(tipo); };
    // Holds the outcome of the background write; its copy in confirmar is what permitir awaits.
    const AsyncResult<std::exception_ptr> aberto = OffUiThread::outcomeOf(std::move(abrirRegistro));
    // Shared because each press starts a new permitir coroutine, and all of them must see the same
    // flag.
    const auto ocupado = std::make_shared<bool>(false);
    // The returned task is dropped: a QCoro coroutine starts at once and continues without it. Its
    // parameters are taken by value, so nothing refers back to this lambda.
    const auto confirmar = [self, formulario, controller, solicitacao, aberto, ocupado] {
        solicitar_permissao_admin_dialog::permitir(self, formulario, controller, solicitacao, aberto, ocupado);
    };
    QObject::connect(login->lineEdit(), &QLineEdit::returnPressed, senha->lineEdit(),
                     [edit = senha->lineEdit()] { edit->setFocus(Qt::TabFocusReason); });
    QObject::connect(senha->lineEdit(), &QLineEdit::returnPressed, route, confirmar);

    DefaultDialogOptions options;
    options.key = QStringLiteral("SolicitarPermissaoAdminDialogCard");
    options.title = solicitacao.titulo.isEmpty() ? QStringLiteral("Sem permissão") : solicitacao.titulo;
    options.width = 440;
    // Enter is the fields' own: the login's moves on, the password's authorises.
    options.onKey = [](QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; };
    options.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("PERMITIR"), QStringLiteral("SolicitarPermissaoAdminDialogTextButtonPermitir"), confirmar)};
    route->setCard(new DefaultDialog(form, options));
    login->lineEdit()->setFocus();
    const RouteAnswer result = co_await DialogRoute::launch(route);
    // Closing or cancelling gives no OperadorDto, and that counts as a refusal.
    if (!result || !result->canConvert<OperadorDto>()) co_return std::nullopt;
    co_return result->value<OperadorDto>();
}
