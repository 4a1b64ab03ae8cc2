/*
 * Builds the login form and keeps it in step with LoginController: field callbacks and
 * form_->save() carry input to the controller, and its `changed` signal brings atualizar() back to
 * redraw the fields. Login, forgetting and password reset run as coroutines. The first read, the
 * password check and the recovery lookup with its e-mail go to a worker, while state that widgets
 * observe changes on the screen's thread. The page may be destroyed while a coroutine waits, so
 * each flow tests a QPointer before touching it again. Login and reset both pass assumirCaixa()
 * before an operator is accepted.
 */
#include "app/modules/administrativo/operadores/submodules/login/pages/login_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/login/components/confirmar_email_dialog.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/senha_form_field_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace login_page {

// The button starts without a parent and gets one when its row joins the form's layout. The colour
// is read once, so a later change of theme does not reach it.
QPushButton* botaoTexto(const QString& texto, const QString& key) {
    auto* botao = new QPushButton(texto);
    botao->setObjectName(key);
    botao->setFlat(true);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 4px 6px; font-weight: 600; color: %1; }")
                             .arg(AppTheme::current().colors().primary.name()));
    return botao;
}

// The card of the large layout, after the window it stands in.
QSize tamanhoCartao(const QSize& janela) {
    // A 1920x1080 window gives 1010x720. In a 1000x700 window both first results fall short (526
    // and 466), so the wider shares apply and give 769x583. The limits only choose the divisor;
    // the result itself is not raised to 650 or 600.
    double largura = janela.width() / 1.9;
    if (largura < 650) largura = janela.width() / 1.3;
    double altura = janela.height() / 1.5;
    if (altura < 600) altura = janela.height() / 1.2;
    return {static_cast<int>(largura), static_cast<int>(altura)};
}

}  // namespace login_page

LoginPage::LoginPage(std::shared_ptr<LoginController> controller, AppController& app, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), app_(app) {
    setObjectName(QStringLiteral("LoginPage"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#LoginPage { background: %1; }").arg(AppTheme::background().name()));

    card_ = new QFrame(this);
    card_->setObjectName(QStringLiteral("LoginPageLarge"));
    // Both object names are listed because dimensionar() renames the card when the layout changes;
    // the look must hold under either name.
    card_->setStyleSheet(QStringLiteral("QFrame#LoginPageLarge, QFrame#LoginPageSmall { background: white; "
                                        "border-radius: 12px; }"));
    auto* scroll = new QScrollArea(card_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area, its viewport and the form would otherwise paint over the card's white
    // rounded background.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* cardLayout = new QVBoxLayout(card_);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addWidget(scroll);

    form_ = new FormWidget;
    scroll->setWidget(form_);
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(32, 32, 32, 32);
    coluna->setSpacing(12);
    // This stretch and the one after the button share the spare height, which keeps the content
    // vertically centred.
    coluna->addStretch(1);

    // BemVindo.
    auto* ola = new QLabel(QStringLiteral("Olá!"));
    ola->setStyleSheet(QStringLiteral("font-size: 30px; font-weight: 700;"));
    auto* escolha = new QLabel(QStringLiteral("Escolha um usuário."));
    escolha->setStyleSheet(QStringLiteral("font-size: 16px; color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(ola);
    coluna->addWidget(escolha);

    // The login fields.
    DropDownButtonOptions lista;
    lista.key = QStringLiteral("CamposLoginDropDownButton");
    lista.expanded = true;
    // The list hands back only the login text, so the entry is looked up again by it. The field is
    // emptied before the selection changes: done afterwards, it would wipe the placeholder that
    // atualizar() puts in for a remembered password.
    lista.onChanged = [this](const QVariant& login) {
        for (const LoginStore& entrada : controller_->operadores()) {
            if (entrada.login != login.toString()) continue;
            senha_->setText(QString());
            controller_->setOperadorSelecionado(entrada);
            break;
        }
    };
    lista.onSaved = [this](const QVariant& login) { controller_->setLogin(login.toString()); };
    operadores_ = new DropDownButtonWidget(lista);
    coluna->addWidget(operadores_);

    SenhaFormFieldWidget::Options senha;
    senha.label = QStringLiteral("Senha");
    senha.key = QStringLiteral("CampoSenhaFormField");
    senha.required = true;
    // Called by form_->save() with whatever the field shows. For a remembered password that is the
    // asterisk placeholder, which would replace the real password in the controller.
    senha.onSaved = [this](const QString& digitada) {
        // A remembered password is already in the controller, in its stored form.
        if (!usandoLembrada_) controller_->setSenha(digitada);
    };
    // Visibility is kept in the controller and applied to the field by atualizar(), so it survives
    // a redraw.
    senha.onToggleObscure = [this] { controller_->setMostrarSenha(); };
    senha_ = new SenhaFormFieldWidget(senha);
    // Enter submits just like the button. The returned task can be dropped because a QCoro
    // coroutine starts at once and runs on without it; ocupado_ stops a second submission
    // meanwhile.
    connect(senha_->lineEdit(), &QLineEdit::returnPressed, this, [this] { entrar(); });
    coluna->addWidget(senha_);

    // Remember or forget, and the password reset.
    auto* linha = new QHBoxLayout;
    lembrar_ = new QCheckBox(QStringLiteral("Lembrar senha"));
    lembrar_->setObjectName(QStringLiteral("LembrarLoginCheckbox"));
    connect(lembrar_, &QCheckBox::toggled, this, [this](bool marcado) { controller_->setLembrarLogin(marcado); });
    esquecer_ = login_page::botaoTexto(QStringLiteral("Esquecer senha"), QStringLiteral("EsquecerSenhaButton"));
    connect(esquecer_, &QPushButton::clicked, this, [this] { esquecerSenha(); });
    QPushButton* redefinir = login_page::botaoTexto(QStringLiteral("Redefinir senha"), QStringLiteral("RecuperarSenhaButton"));
    connect(redefinir, &QPushButton::clicked, this, [this] { redefinirSenha(); });
    linha->addWidget(lembrar_);
    linha->addWidget(esquecer_);
    linha->addStretch(1);
    linha->addWidget(redefinir);
    coluna->addLayout(linha);

    ButtonWidgetOptions look;
    look.key = QStringLiteral("btn entrar");
    entrar_ = new ButtonWidget([this] { entrar(); }, QStringLiteral("Entrar"), look);
    entrar_->setMinimumWidth(240);
    entrar_->setMaximumWidth(320);
    coluna->addSpacing(8);
    coluna->addWidget(entrar_, 0, Qt::AlignHCenter);
    coluna->addStretch(1);
    setTabOrder(senha_->lineEdit(), entrar_);

    // With `this` as receiver the connection ends with the page, even if the shared controller
    // lives on.
    connect(controller_.get(), &LoginController::changed, this, &LoginPage::atualizar);
    // Puts the fields into a consistent state before the first load, which only starts when the
    // page is shown.
    atualizar();
}

void LoginPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page becomes visible again; reloading then would discard
    // what the user had selected or typed.
    if (property("carregado").toBool()) return;
    setProperty("carregado", true);
    carregar();
}

QCoro::Task<> LoginPage::carregar() {
    QPointer<LoginPage> self(this);
    // Only the read runs on the worker: the list, the sync and the application controller
    // change here, on the screen's thread.
    auto leitura = std::make_shared<LoginController::Leitura>();
    std::function<void()> ler = [controller = controller_, leitura] { *leitura = controller->ler(); };
    // A failure of the read comes back as a value, so it can share one path with a failure of
    // aplicar() below.
    std::exception_ptr failure = co_await OffUiThread::outcomeOf(std::move(ler));
    if (!self) co_return;
    if (!failure) {
        try {
            controller_->aplicar(*leitura);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Redraws after a failure too, so the fields match whatever state the controller is left in
    // before the error is shown.
    atualizar();
    if (failure) ErrorDialog::show(this, failure, ErrorDialog::EnterKey::closes);
}

void LoginPage::atualizar() {
    QComboBox* combo = operadores_->comboBox();
    const std::optional<LoginStore> atual = controller_->operadorLogado();
    {
        // Clearing and refilling the list changes its current index. Unblocked, those signals
        // would select operators the user never chose and could lead back into this method.
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        for (const LoginStore& entrada : controller_->operadores()) combo->addItem(entrada.login, entrada.login);
        // Without a current operator the empty value leaves the list with nothing selected instead
        // of its first entry.
        operadores_->setValue(atual ? QVariant(atual->login) : QVariant());
    }
    // Both conditions are needed: an operator may be preselected without a password, and a typed
    // password does not lock the field. The form's save and the visibility of the controls below
    // depend on this flag.
    usandoLembrada_ = !controller_->usarNovaConta() && controller_->temSenha();
    QLineEdit* edit = senha_->lineEdit();
    if (usandoLembrada_) {
        // The text is only a placeholder. It also satisfies the required-field check, so the form
        // can be submitted with nothing typed.
        senha_->setText(QStringLiteral("********"));
        senha_->setObscureText(true);
        edit->setReadOnly(true);
        edit->setStyleSheet(QStringLiteral("QLineEdit { color: %1; }").arg(AppTheme::lightGrey().darker(130).name()));
    } else {
        // Read-only still reflects the previous redraw. The text is cleared only when leaving the
        // remembered state, so a password being typed survives a redraw caused by something else,
        // such as ticking the checkbox.
        if (edit->isReadOnly()) senha_->setText(QString());
        edit->setReadOnly(false);
        edit->setStyleSheet(QString());
        senha_->setObscureText(!controller_->mostrarSenha());
    }
    // There is no clear text to reveal for a remembered password, and the field may have no eye
    // button at all.
    if (senha_->eyeButton()) senha_->eyeButton()->setVisible(!usandoLembrada_);
    lembrar_->setVisible(!usandoLembrada_);
    esquecer_->setVisible(usandoLembrada_);
    {
        // Keeps the redraw from sending the controller's own value back to it through `toggled`.
        const QSignalBlocker bloqueio(lembrar_);
        lembrar_->setChecked(controller_->lembrarLogin());
    }
}

QCoro::Task<> LoginPage::entrar() {
    // The window keeps handling events while this coroutine waits, so a second click or Enter
    // could otherwise start another login.
    if (ocupado_) co_return;
    QPointer<LoginPage> self(this);
    if (!form_->validate()) {
        // From the first failed attempt on, the fields validate themselves as the user corrects
        // them.
        form_->setAutovalidate(true);
        co_return;
    }
    // Runs the onSaved callbacks, so it must come before login() and senhaArmazenada() are read
    // below.
    form_->save();
    // Set only after validation, so the early return above cannot leave the page blocked.
    ocupado_ = true;
    std::exception_ptr failure;
    bool assumir = true;
    try {
        // The check reads and compares on the worker; the operator becomes the application's
        // on the screen's thread, where every observer of the application controller lives.
        auto conferir = [controller = controller_, login = controller_->login(),
                         senha = controller_->senhaArmazenada()](LoadingDialogController&) {
            return controller->conferir(login, senha);
        };
        const OperadorDto operador =
            co_await LoadingDialog::inProgress(this, QStringLiteral("Realizando login..."), std::move(conferir));
        // If the page was closed during the check, neither the question nor the login takes place.
        if (self) {
            QCoro::Task<bool> pergunta = assumirCaixa(operador);
            assumir = co_await std::move(pergunta);
        }
        if (self && assumir) controller_->concluirLogin(operador);
    } catch (...) {
        // Stored instead of shown here, so that success and failure pass through the same page
        // test and the same release of ocupado_.
        failure = std::current_exception();
    }
    if (!self) co_return;
    ocupado_ = false;
    if (failure) {
        ErrorDialog::show(this, failure, ErrorDialog::EnterKey::closes);
        co_return;
    }
    // Declining the open register leaves the user on this page, with no operator set and the form
    // ready for another try.
    if (assumir) Modular::instance().navigate(QStringLiteral("/dashboard/"));
}

QCoro::Task<> LoginPage::esquecerSenha() {
    QPointer<LoginPage> self(this);
    const bool confirmado = co_await ConfirmDialog::confirm(this, QStringLiteral("Esquecer senha"),
                                                            QStringLiteral("Deseja realmente esquecer esta senha?"));
    if (!self || !confirmado) co_return;
    try {
        controller_->esquecerOperador();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception(), ErrorDialog::EnterKey::closes);
    }
    // Runs after a failure as well, so the form shows the state the controller really has.
    atualizar();
}

QCoro::Task<> LoginPage::redefinirSenha() {
    QPointer<LoginPage> self(this);
    // Taken from the list and not from the controller, because the form has not been saved at this
    // point.
    const QString login = operadores_->value().toString();
    try {
        // The operator is looked up first: an unknown login throws here, before an e-mail is sent
        // or counted against the hourly limit.
        auto verificar = [controller = controller_, login](LoadingDialogController&) {
            const OperadorDto operador = controller->getOperador(login);
            return std::make_pair(operador, controller->enviarEmail());
        };
        const std::pair<OperadorDto, QString> enviado =
            co_await LoadingDialog::inProgress(this, QStringLiteral("Verificando e-mail.."), std::move(verificar));
        if (!self) co_return;
        const std::optional<DadosEmpresaDto> empresa = app_.dadosEmpresa();
        // Resending uses the same method as the first send, so it counts towards the same limit
        // and returns a new code.
        ConfirmarEmailDialog::Reenviar reenviar = [controller = controller_] { return controller->enviarEmail(); };
        // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
        // awaited call, reading the e-mail of a company that is not there.
        const QString emailDaEmpresa = empresa ? empresa->email : QString();
        const bool confirmado = co_await ConfirmarEmailDialog::show(this, enviado.second, emailDaEmpresa, reenviar);
        if (!self || !confirmado) co_return;
        const QVariantMap argumentos{{QStringLiteral("operador"), QVariant::fromValue(enviado.first)}};
        const RouteAnswer trocada = co_await Modular::instance().pushNamed(QStringLiteral("/operador/recuperar_senha"), argumentos);
        if (!self) co_return;
        // Leaving the password page without an answer counts the same as a negative one; the
        // exception takes both to the error dialog below.
        if (!trocada || !trocada->toBool()) throw AppException(QStringLiteral("Sua senha não foi alterada."));
        // Read again, with the password just saved.
        const OperadorDto operador = controller_->getOperador(enviado.first.login);
        QCoro::Task<bool> pergunta = assumirCaixa(operador);
        // `operador` stays alive in this coroutine while the question is open, as assumirCaixa()
        // takes it by reference.
        const bool assumir = co_await std::move(pergunta);
        if (!self || !assumir) co_return;
        controller_->concluirLoginAposRecuperarSenha(operador);
        Modular::instance().pushReplacementNamed(QStringLiteral("/dashboard/"));
    } catch (...) {
        // The exception may arrive after the page was closed, and then there is no parent left for
        // the dialog.
        if (self) ErrorDialog::show(this, std::current_exception(), ErrorDialog::EnterKey::closes);
    }
}

// Another operator's open register is taken over only knowingly; declining logs nobody in.
QCoro::Task<bool> LoginPage::assumirCaixa(const OperadorDto& operador) {
    // Read before the first wait and again at each attempt, since the register may have been
    // opened or closed in between.
    const std::optional<QString> pergunta = controller_->perguntaAssumirCaixa(operador);
    // No question means no open register or the operator's own, so the login goes ahead without a
    // dialog.
    if (!pergunta) co_return true;
    co_return co_await ConfirmDialog::confirm(this, QStringLiteral("Caixa aberto"), *pergunta);
}

void LoginPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dimensionar();
}

void LoginPage::dimensionar() {
    const bool grande = width() >= kLarguraMinimaGrande;
    // The name tells which layout is active; the style sheet set in the constructor covers both.
    card_->setObjectName(grande ? QStringLiteral("LoginPageLarge") : QStringLiteral("LoginPageSmall"));
    // The small layout fills the whole page, while the large one leaves a margin around the card.
    const QSize tamanho = grande ? login_page::tamanhoCartao(size()) : size();
    const QSize cabe = tamanho.boundedTo(size());
    // Centres the card: in a large page of 1920x1080 the 1010x720 card starts at x = 455 and y =
    // 180.
    card_->setGeometry((width() - cabe.width()) / 2, (height() - cabe.height()) / 2, cabe.width(), cabe.height());
}
