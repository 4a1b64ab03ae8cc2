/*
 * Shows why the start failed and runs the actions that remain. The constructor builds all the
 * widgets at once behind a loading layer, and a zero-delay timer then lets the controller read the
 * damaged database before the content comes forward. Each lossy action is a coroutine that passes
 * through its confirmations in order and stops at the first refusal. Since a dialog can outlive
 * the page, these coroutines look at a QPointer after an await before they touch the page again.
 * Confirmation state lives in the controller, so it survives a visit to another route.
 */
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/pages/erro_inicializacao_app_page.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/login/components/confirmar_email_dialog.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/controllers/erro_inicializacao_app_controller.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/dialogs/success_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "app/shared/utils/restart_app_utils.h"

namespace erro_inicializacao_app_page {

// Picks the set of buttons: a corrupted file gets the recovery, any other failure gets the backup
// and the restore.
bool corrompido(const QVariantMap& dados) {
    return dados.value(QStringLiteral("erroTipo")).toString() == QLatin1String("db_corrompido");
}

// The failure's full text, collapsed to three lines while it is longer, with "Ver mais" and
// "Ver menos" between the two.
class TextoExpansivel : public QWidget {
public:
    explicit TextoExpansivel(const QString& texto) : texto_(new QLabel(texto)), alternar_(new QPushButton) {
        texto_->setObjectName(QStringLiteral("Texto erro"));
        texto_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        texto_->setWordWrap(true);
        texto_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        alternar_->setObjectName(QStringLiteral("Btn ver mais"));
        alternar_->setFlat(true);
        // The button keeps the object name "Btn ver mais" whichever caption it shows, so lookups
        // by name work in both states.
        alternar_->setCursor(Qt::PointingHandCursor);
        alternar_->setFont(AppTheme::current().font(14, QFont::DemiBold));
        alternar_->setStyleSheet(QStringLiteral("QPushButton { color: black; border: none; background: transparent; }"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(texto_);
        column->addWidget(alternar_, 0, Qt::AlignHCenter);
        QObject::connect(alternar_, &QPushButton::clicked, this, [this] {
            expandido_ = !expandido_;
            ajustar();
        });
        ajustar();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The number of wrapped lines depends on the width, so the collapse is worked out again on
        // each resize.
        QWidget::resizeEvent(event);
        ajustar();
    }

private:
    // Compares the height the text needs at the current width with three lines. With a line
    // spacing of 20 the limit is 60: a text needing 100 is cut at 60 and gets the button, while
    // one needing 40 is shown whole without it. The choice in expandido_ is kept even while the
    // text fits, so narrowing the page again brings back the state the operator left.
    void ajustar() {
        const int tresLinhas = 3 * texto_->fontMetrics().lineSpacing();
        const bool longo = texto_->heightForWidth(std::max(1, width())) > tresLinhas;
        // QWIDGETSIZE_MAX is Qt's value for no maximum, so it lifts the cut made by an earlier
        // call.
        texto_->setMaximumHeight(longo && !expandido_ ? tresLinhas : QWIDGETSIZE_MAX);
        alternar_->setVisible(longo);
        alternar_->setText(expandido_ ? QStringLiteral("Ver menos") : QStringLiteral("Ver mais"));
    }

    QLabel* texto_;
    QPushButton* alternar_;
    bool expandido_ = false;
};

}  // namespace erro_inicializacao_app_page

using erro_inicializacao_app_page::corrompido;

QString ErroInicializacaoAppPage::erroDisplay(const QVariantMap& dados) {
    const QString tipo = dados.value(QStringLiteral("erroTipo")).toString();
    if (tipo == QLatin1String("db")) return QStringLiteral("Erro no banco de dados");
    if (tipo == QLatin1String("db_corrompido")) return ErroDbCorrompidoException::kMensagem;
    // Other failures have no headline of their own, so their text appears both here and in the
    // expandable text below.
    return dados.value(QStringLiteral("erro")).toString();
}

ErroInicializacaoAppPage::ErroInicializacaoAppPage(
    std::shared_ptr<ErroInicializacaoAppController> controller, const QVariantMap& dados,
    QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), dados_(dados), body_(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("ErroInicializacaoAppPage"));
    const AppTheme& theme = AppTheme::current();

    auto* conteudo = new QWidget;
    auto* layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::errorOutline(40, theme.colors().secondary));
    icone->setAlignment(Qt::AlignCenter);
    auto* titulo = new QLabel(erroDisplay(dados_));
    titulo->setObjectName(QStringLiteral("Titulo erro"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setWordWrap(true);
    titulo->setFont(theme.font(18, QFont::DemiBold));
    layout->addWidget(icone);
    layout->addSpacing(15);
    layout->addWidget(titulo);
    layout->addSpacing(15);
    layout->addWidget(new erro_inicializacao_app_page::TextoExpansivel(dados_.value(QStringLiteral("erro")).toString()));
    layout->addSpacing(30);

    auto* botoes = new QWidget;
    botoes->setMaximumWidth(480);
    auto* coluna = new QVBoxLayout(botoes);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(15);
    const auto botao = [coluna](const QString& texto, ButtonDefaultStyle estilo, std::function<void()> acao) {
        // The key is derived from the caption in lower case: "Fazer Backup" becomes "Btn fazer
        // backup". Changing a caption therefore changes the name the tests look up.
        coluna->addWidget(new ButtonWidget(std::move(acao), texto,
                                           {.style = estilo, .key = QStringLiteral("Btn ") + texto.toLower()}));
    };
    if (corrompido(dados_)) {
        // The task returned by the coroutine is dropped here. A QCoro task starts at once and goes
        // on without its handle, so the coroutine has to catch its own exceptions.
        botao(QStringLiteral("Restaurar Banco de dados"), ButtonDefaultStyle::Primary,
              [this] { restaurarBancoDeDados(); });
    } else {
        botao(QStringLiteral("Fazer Backup"), ButtonDefaultStyle::Primary, [this] { abrir(QStringLiteral("./backup")); });
        botao(QStringLiteral("Restaurar Backup"), ButtonDefaultStyle::Secondary, [this] { restaurarBackup(); });
    }
    auto* linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch(1);
    // The factor 1000 against 1 gives the buttons nearly the whole row up to their maximum. In a
    // row of 1002 pixels they stop at 480 and each side gets 261.
    linhaBotoes->addWidget(botoes, 1000);
    linhaBotoes->addStretch(1);
    layout->addLayout(linhaBotoes);
    layout->addSpacing(30);
    auto* redefinir = new QPushButton(QStringLiteral("Redefinir Dados"));
    redefinir->setObjectName(QStringLiteral("Btn redefinir dados"));
    redefinir->setIcon(QIcon(AppIcons::history(18, AppTheme::error())));
    redefinir->setIconSize(QSize(18, 18));
    redefinir->setFlat(true);
    redefinir->setCursor(Qt::PointingHandCursor);
    redefinir->setFont(theme.font(15, QFont::DemiBold));
    redefinir->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 8px 12px; }")
                                 .arg(AppTheme::error().name()));
    layout->addWidget(redefinir, 0, Qt::AlignHCenter);
    connect(redefinir, &QPushButton::clicked, this, &ErroInicializacaoAppPage::redefinirDados);

    auto* box = new CenterBox(conteudo, {.behavior = BoxBehavior::cardDinamico});
    box->setObjectName(QStringLiteral("Card erro"));
    auto* centre = new QWidget;
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(30, 70, 30, 15);
    column->addWidget(box);
    column->addStretch();
    auto* scroll = newScrollArea(centre);

    auto* loading = new LoadWidget;
    body_->addWidget(loading);
    // The order of these two calls fixes the indexes used below: 0 is the loading layer, 1 the
    // content.
    body_->addWidget(scroll);
    // The index is read here as well as on the signal, because a controller still in its starting
    // state emits nothing when load() begins, and one reused after an earlier visit has already
    // finished loading.
    body_->setCurrentIndex(controller_->loading() ? 0 : 1);
    connect(controller_.get(), &ErroInicializacaoAppController::loadingChanged, this,
            [this](bool carregando) { body_->setCurrentIndex(carregando ? 0 : 1); });
    // Runs after control returns to the event loop, not inside the constructor. With `this` as
    // context, the call is dropped if the page is destroyed first. The report comes after load(),
    // because it sends the values load() has just read.
    QTimer::singleShot(0, this, [this] {
        controller_->load();
        body_->setCurrentIndex(1);
        // The maker follows failed starts, with what the damaged database still told.
        ColetaErrosUtil::enviaErroInicializacao(controller_->cpfCnpj(), controller_->email(),
                                                dados_.value(QStringLiteral("erro")).toString(), controller_->pendingChanges(),
                                                dados_.value(QStringLiteral("stackTrace")).toString());
    });
}

// With nothing waiting to be synchronised there is nothing to warn about, so the answer is true
// without a dialog. Otherwise it is the operator's choice. The count is the one read by load().
QCoro::Task<bool> ErroInicializacaoAppPage::confirmaPerdaDeDados() {
    const int pendentes = controller_->pendingChanges();
    if (pendentes <= 0) co_return true;
    ConfirmDialogOptions options;
    options.textCancelButton = QStringLiteral("CANCELAR");
    options.textConfirmButton = QStringLiteral("CONTINUAR");
    const QString texto = ErroInicializacaoAppController::textoAlertaRestauracao(pendentes);
    co_return co_await ConfirmDialog::confirm(this, QStringLiteral("Atenção"), texto, options);
}

// Gets a code, either the one already mailed or a new one, and lets the dialog compare it with
// what the operator types. The subject is taken by value, because a reference could dangle once
// the coroutine suspends.
QCoro::Task<bool> ErroInicializacaoAppPage::confirmaEmail(QString assunto) {
    if (!controller_->exigeConfirmacaoEmail() || controller_->emailConfirmado()) co_return true;
    QPointer<ErroInicializacaoAppPage> self(this);
    // This copy keeps the controller alive through the awaits, even if the page and its own
    // pointer go away meanwhile.
    auto controller = controller_;
    QString codigo;
    // A code from an earlier attempt is reused, so closing the dialog and trying again does not
    // use up one of the limited e-mails.
    if (controller->codigo()) {
        codigo = *controller->codigo();
    } else {
        const QString mensagem = QStringLiteral("Enviando e-mail...");
        auto enviar = [controller, assunto](LoadingDialogController&) { return controller->enviarEmail(assunto); };
        codigo = co_await LoadingDialog::inProgress(this, mensagem, std::move(enviar));
        if (!self) co_return false;
    }
    const QString email = controller->email().value_or(QString());
    // Sending again goes through enviarEmail() too, so it counts against the limit and replaces
    // the stored code.
    ConfirmarEmailDialog::Reenviar reenviar = [controller, assunto] { return controller->enviarEmail(assunto); };
    const bool confirmado = co_await ConfirmarEmailDialog::show(this, codigo, email, std::move(reenviar));
    // Stored even when the page has gone. Once true, later actions with the same controller skip
    // the dialog; a cancelled dialog leaves it false, and the next action asks again.
    controller->setEmailConfirmado(confirmado);
    co_return self && controller->emailConfirmado();
}

void ErroInicializacaoAppPage::abrir(const QString& path) {
    try {
        Modular::instance().pushNamed(path);
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> ErroInicializacaoAppPage::restaurarBackup() {
    const QPointer<ErroInicializacaoAppPage> self(this);
    try {
        const bool perdaConfirmada = co_await confirmaPerdaDeDados();
        // The pointer is tested first: a destroyed page stops the action whatever the dialog
        // answered.
        if (!self || !perdaConfirmada) co_return;
        const bool emailConfirmado = co_await confirmaEmail(QStringLiteral("Restauração de Backup"));
        if (!self || !emailConfirmado) co_return;
        // An absolute path, so the restore page is looked up from the root and not below this
        // page's route, as "./backup" is.
        Modular::instance().pushNamed(QStringLiteral("/restaurar_backup/"));
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> ErroInicializacaoAppPage::restaurarBancoDeDados() {
    const QPointer<ErroInicializacaoAppPage> self(this);
    try {
        const bool perdaConfirmada = co_await confirmaPerdaDeDados();
        if (!self || !perdaConfirmada) co_return;
        auto controller = controller_;
        const QString mensagem = QStringLiteral("Restaurando o banco de dados...");
        // Captures the controller and not the page, so the recovery can finish even if the page is
        // destroyed while it runs.
        auto restaurar = [controller](LoadingDialogController&) { controller->restaurarBancoDeDadosCorrompido(); };
        co_await LoadingDialog::inProgress(this, mensagem, std::move(restaurar));
        if (!self) co_return;
        co_await SuccessDialog::ok(this, QStringLiteral("Banco de dados restaurado com sucesso"));
        // The restart waits until the success message has been answered, and a failed recovery
        // jumps to the catch and never gets here.
        RestartAppUtils::restart();
    } catch (...) {
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}

// Up to three gates stand before the reset, in this order: the warning about pending changes, the
// question about the reset itself, and the mailed code. The code comes last, so an operator who
// backs out earlier causes no e-mail.
QCoro::Task<> ErroInicializacaoAppPage::redefinirDados() {
    const QPointer<ErroInicializacaoAppPage> self(this);
    try {
        const bool perdaConfirmada = co_await confirmaPerdaDeDados();
        if (!self || !perdaConfirmada) co_return;
        // Asked also with nothing pending and no company: the reset deletes the local data.
        ConfirmDialogOptions options;
        options.textConfirmButton = QStringLiteral("Redefinir");
        const QString titulo = QStringLiteral("Deseja redefinir o sistema?");
        const QString texto = QStringLiteral("Ao selecionar esta opção, os dados locais serão "
                                             "excluídos e você será enviado para a tela inicial "
                                             "do sistema.");
        const bool redefinir = co_await ConfirmDialog::confirm(this, titulo, texto, options);
        if (!self || !redefinir) co_return;
        const bool emailConfirmado = co_await confirmaEmail(QStringLiteral("Redefinição de Dados"));
        if (!self || !emailConfirmado) co_return;
        // The reset itself opens the first route on the new, empty database.
        const QString mensagem = QStringLiteral("Redefinindo dados...");
        co_await LoadingDialog::inProgress(this, mensagem, [](LoadingDialogController& dialog) {
            dialog.setMessage(QStringLiteral("Limpando os dados locais..."));
            AppController::renomearBancoLocal();
        });
    } catch (...) {
        // Nothing after the reset uses the page on success. On failure the page is still checked,
        // since it may have been replaced by then.
        if (self) ErrorDialog::show(this, std::current_exception());
    }
}
