/*
 * Shows the code boxes and the numeric keyboard, and runs the controller's slow operations as
 * coroutines so that the window keeps responding. The controller holds the state; its changed
 * signal leads to refresh, which redraws from it. The first three digits and backspace go straight
 * to the controller, while the fourth waits for the page's load and is then checked under a
 * loading dialog. A right code leads through the optional server address and cloud load to the
 * next step. After each suspension a QPointer tells whether the page still exists before its
 * members are used.
 */
#include "app/modules/primeiros_passos/submodules/verificar_email/pages/verificar_email_page.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/components/falha_carga_inicial_dialog.h"
#include "app/modules/administrativo/base_centralizada/components/informar_ip_servidor_widget.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/components/trocar_email_dialog.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/controllers/verificar_email_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/values/styles/default_styles.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Has to equal the code length the controller uses: tecla relies on it to recognise the digit that
// completes the code.
constexpr int kCaixas = 4;

}  // namespace

VerificarEmailPage::VerificarEmailPage(std::shared_ptr<VerificarEmailController> controller, QString title,
                                       QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("VerificarEmailPage"));
    const AppTheme& theme = AppTheme::current();

    auto* column = new QWidget;
    column->setMaximumWidth(800);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(15, 15, 15, 15);
    layout->setSpacing(15);

    prompt_ = new QLabel;
    prompt_->setObjectName(QStringLiteral("Texto prompt email"));
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setWordWrap(true);
    prompt_->setStyleSheet(QStringLiteral("font-size: 14px;"));
    layout->addWidget(prompt_);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    const auto flat = [this](const QString& caption, const QString& key) {
        auto* button = new QPushButton(caption);
        button->setObjectName(key);
        button->setFlat(true);
        // Without focus, a click on these buttons does not take the keyboard focus from where it
        // was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        DefaultStyles::of(this).flatButtonStyle(button);
        return button;
    };
    auto* reenviar = flat(QStringLiteral("REENVIAR E-MAIL"), QStringLiteral("Btn reenviar email"));
    trocar_ = flat(QStringLiteral("TROCAR E-MAIL"), QStringLiteral("Btn trocar email"));
    botoes->addWidget(reenviar);
    botoes->addWidget(trocar_);
    botoes->addStretch(1);
    layout->addLayout(botoes);
    connect(reenviar, &QPushButton::clicked, this, &VerificarEmailPage::reenviarEmail);
    connect(trocar_, &QPushButton::clicked, this, [this] { TrocarEmailDialog::show(this, *controller_); });

    auto* linhaCaixas = new QHBoxLayout;
    linhaCaixas->setSpacing(10);
    for (int i = 0; i < kCaixas; ++i) {
        auto* caixa = new QLabel;
        caixa->setObjectName(QStringLiteral("Codigo %1").arg(i + 1));
        caixa->setAlignment(Qt::AlignCenter);
        caixa->setMinimumHeight(72);
        caixa->setFont(theme.font(28, QFont::DemiBold));
        caixa->setStyleSheet(QStringLiteral("QLabel { background: white; border-radius: 10px; }"));
        auto* sombra = new QGraphicsDropShadowEffect(caixa);
        sombra->setBlurRadius(6);
        sombra->setOffset(0, 1);
        sombra->setColor(QColor(0, 0, 0, 60));
        caixa->setGraphicsEffect(sombra);
        linhaCaixas->addWidget(caixa, 1);
        // Kept in typing order, because refresh uses the box's index as the digit's index.
        caixas_.append(caixa);
    }
    layout->addLayout(linhaCaixas);

    incorreto_ = new QLabel;
    incorreto_->setObjectName(QStringLiteral("Texto codigo incorreto"));
    incorreto_->setAlignment(Qt::AlignCenter);
    incorreto_->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::error().name()));
    layout->addWidget(incorreto_);

    auto* teclado = new NumericKeyboardWidget([this](const std::optional<QString>& key) { tecla(key); },
                                              {.keySize = 25, .showDoubleZero = false, .grabFocus = false,
                                               .letters = false});
    teclado->setObjectName(QStringLiteral("Teclado codigo"));
    layout->addWidget(teclado);
    layout->addStretch(1);

    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // The column takes nearly all the width at 100 to 1 until it reaches its 800 pixel maximum;
    // beyond that the two equal stretches share the rest and keep it centred.
    row->addWidget(column, 100);
    row->addStretch(1);
    auto* scroll = newScrollArea(centre);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new AppBarWidget(title));
    outer->addWidget(scroll, 1);

    connect(controller_.get(), &VerificarEmailController::changed, this, &VerificarEmailPage::refresh);
    // Draws the starting state, for which no signal has been emitted.
    refresh();
    // Starts the load from the event loop, after the constructor has returned, so an error dialog
    // never gets a half-built page as its parent.
    QTimer::singleShot(0, this, [this] { carregar(); });
}

QString VerificarEmailPage::prompt(const std::optional<QString>& email) {
    // With an address the sentence ends "para o e-mail fu****@..."; without one it ends "para o
    // seu e-mail ".
    return QStringLiteral("Digite o código de verificação que enviamos para o ") +
           (email ? QString() : QStringLiteral("seu ")) + QStringLiteral("e-mail ") + email.value_or(QString());
}

// Reads everything from the controller and keeps nothing of its own, so it can run on any change.
// With "48" typed, the first two boxes show 4 and 8 in full colour and the other two a faint "*".
void VerificarEmailPage::refresh() {
    prompt_->setText(prompt(controller_->email()));
    trocar_->setVisible(!controller_->contaAtiva());
    const QString& code = controller_->code();
    const QColor headline = AppTheme::onSurface();
    for (int i = 0; i < caixas_.size(); ++i) {
        const bool typed = i < code.size();
        QColor color = headline;
        if (!typed) color.setAlpha(50);
        caixas_[i]->setText(typed ? QString(code.at(i)) : QStringLiteral("*"));
        // HexArgb writes the alpha into the colour text; the plain name would drop it and the
        // placeholders would look like typed characters. The whole style is set again because a
        // new style sheet replaces the previous one.
        caixas_[i]->setStyleSheet(
            QStringLiteral("QLabel { background: white; border-radius: 10px; color: %1; }").arg(color.name(QColor::HexArgb)));
    }
    // A space instead of an empty text keeps the line's height, so the keyboard below does not
    // jump when the message comes and goes.
    incorreto_->setText(controller_->codigoIncorreto() ? QStringLiteral("Código incorreto!") : QStringLiteral(" "));
}

QCoro::Task<> VerificarEmailPage::carregar() {
    // The work holds its own share of the controller, which therefore outlives a page closed
    // during the load.
    auto controller = controller_;
    std::function<void()> trabalho = [controller] {
        // The order matters: on a first visit loadCode masks the address that loadEmail has set
        // whole. An exception in one step skips the ones after it.
        controller->loadEmail();
        controller->loadCode();
        controller->consultaAmbienteServidorCloud();
    };
    // Stored before the first suspension, so a fourth digit typed meanwhile waits for this same
    // load.
    carga_ = OffUiThread::outcomeOf(std::move(trabalho));
    QPointer<VerificarEmailPage> self(this);
    // The awaited copy belongs to the coroutine, not to the page, which may be destroyed while the
    // load runs. A failure arrives as a value, null for success, and is not thrown here.
    const AsyncResult<std::exception_ptr> carga = carga_;
    const std::exception_ptr failure = co_await carga;
    if (self && failure) ErrorDialog::show(this, failure);
}

// The 300 ms let the wrong fourth digit be seen before the boxes empty. The controller's message
// stays for 2000 ms and so remains after them.
void VerificarEmailPage::limparCodigoEmBreve() {
    // Bound to the page: once it has closed nothing is cleared.
    AppTimer::singleShot(300, this, [this] { controller_->clearCode(); });
}

void VerificarEmailPage::tecla(const std::optional<QString>& key) {
    if (conferindo_) return;
    // With "482" typed the size is 3, so this key completes the code and may set off requests; it
    // goes to the coroutine. Backspace carries no value and stays on the direct path.
    if (key && controller_->code().size() == kCaixas - 1) {
        quartoDigito(*key);
        return;
    }
    try {
        if (!controller_->addValue(key)) limparCodigoEmBreve();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
        controller_->clearCode();
    }
}

// The digit is taken by value: a reference to the keyboard's key could dangle once the coroutine
// has suspended.
QCoro::Task<> VerificarEmailPage::quartoDigito(QString digito) {
    QPointer<VerificarEmailPage> self(this);
    // Set before the first suspension, otherwise a quick second key would start another check
    // while the load is awaited.
    conferindo_ = true;
    // Typed quickly after the page showed, the code is checked against the one being mailed,
    // never against none (which read every code as wrong and cleared it).
    const AsyncResult<std::exception_ptr> carga = carga_;
    // Only the end of the load matters here; carregar shows its failure, so the outcome is not
    // looked at.
    co_await carga;
    if (!self) co_return;
    conferindo_ = false;
    std::exception_ptr failure;
    bool result = false;
    try {
        auto controller = controller_;
        const QString mensagem = QStringLiteral("Aguarde...");
        auto adicionar = [controller, digito](LoadingDialogController&) { return controller->addValue(digito); };
        result = co_await LoadingDialog::inProgress(this, mensagem, std::move(adicionar));
    } catch (...) {
        // Kept rather than shown at once, because the page may have gone during the wait and both
        // outcomes need that check first.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        ErrorDialog::show(this, failure);
        controller_->clearCode();
        co_return;
    }
    if (!result) {
        limparCodigoEmBreve();
        co_return;
    }
    // True also means "not complete yet", so the code itself is asked before the verification is
    // concluded.
    if (controller_->codeHasCorrect()) co_await concluir();
}

QCoro::Task<> VerificarEmailPage::concluir() {
    QPointer<VerificarEmailPage> self(this);
    AppController& app = AppController::instance();
    const std::optional<DadosEmpresaDto> dadosEmpresa = app.dadosEmpresa();
    bool prosseguir = true;
    // Only a server on the local network needs its address. If that dialog answers false the cloud
    // load is skipped, but the set-up still goes on.
    if (app.baseCentralizada().redeLocal()) {
        prosseguir = co_await InformarIpServidorWidget::show(this, controller_->ambienteServidorCloudController());
    }
    if (!self) co_return;
    // Stays empty when the load is skipped, when the company is not registered and when fetching
    // the record fails; the next step then depends on the company's data. If only the
    // synchronisation fails, the record is already set and the way leads to "/".
    auto record = std::make_shared<std::optional<BaseCentralizadaDto>>();
    if (prosseguir) {
        std::exception_ptr falhaCarga;
        auto controller = controller_;
        const QString mensagem = QStringLiteral("Aguarde...");
        auto carregar = [controller, record, &falhaCarga](LoadingDialogController& dialog) {
            // The failure is caught inside the work so that the loading dialog ends normally and
            // the coroutine can continue to the conclusion.
            try {
                *record = controller->buscarCargaInicial(dialog);
                if (*record) controller->sincronizarCargaInicial(dialog, **record);
            } catch (...) {
                falhaCarga = std::current_exception();
            }
        };
        co_await LoadingDialog::inProgress(this, mensagem, std::move(carregar));
        if (!self) co_return;
        // The load's failure never stops the conclusion: the operator is told, then led on.
        if (falhaCarga) co_await FalhaCargaInicialDialog::show(this, falhaCarga);
        if (!self) co_return;
    }
    controller_->concluirVerificacao(*record, dadosEmpresa);
}

QCoro::Task<> VerificarEmailPage::reenviarEmail() {
    QPointer<VerificarEmailPage> self(this);
    try {
        auto controller = controller_;
        const QString mensagem = QStringLiteral("Enviando e-mail...");
        // Asks with atualizarCodigo left false, unlike the first visit. The limit on sends reaches
        // the operator as an exception caught below.
        auto enviar = [controller](LoadingDialogController&) { return controller->enviarEmail(); };
        const bool enviado = co_await LoadingDialog::inProgress(this, mensagem, std::move(enviar));
        if (!enviado) throw AppException(QStringLiteral("Não foi possível enviar o e-mail."));
        DefaultStyles::toast(QStringLiteral("E-mail enviado"));
    } catch (...) {
        // The toast does not use the page and needs no check; this dialog takes the page as parent
        // and is left out once it has closed.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}
