/*
 * Shows the application's name and a status line while the database opens and the local state
 * loads, then sends the operator to the first route that fits. The constructor builds the widgets
 * and hands the controller a callback, which starts the routing coroutine with the result of the
 * open. An interrupted initial load is resumed behind a loading dialog before the last routing
 * choice. Start-up failures that reach the routing coroutine lead to the error page.
 */
#include "app/modules/primeiros_passos/pages/primeiros_passos_page.h"

#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/base_centralizada/components/falha_carga_inicial_dialog.h"
#include "app/modules/primeiros_passos/controllers/primeiros_passos_controller.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/logger.h"

PrimeirosPassosPage::PrimeirosPassosPage(std::shared_ptr<PrimeirosPassosController> controller,
                                         QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), status_(new QLabel(this)) {
    setObjectName(QStringLiteral("PrimeirosPassosPage"));
    // A plain child widget doesn't paint its own background; without this the white set in the
    // palette would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* nome = new QLabel(AppController::instance().customizacaoApp().appName, this);
    nome->setObjectName(QStringLiteral("Nome aplicativo"));
    nome->setAlignment(Qt::AlignCenter);
    nome->setFont(AppTheme::current().font(40, QFont::Bold));
    status_->setObjectName(QStringLiteral("Status"));
    status_->setAlignment(Qt::AlignCenter);
    // The signal connected below reports only later changes, so the current status has to be read
    // once here.
    status_->setText(controller_->status());

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(nome);
    layout->addSpacing(20);
    layout->addWidget(status_);
    layout->addStretch();

    connect(controller_.get(), &PrimeirosPassosController::statusChanged, status_, &QLabel::setText);
    // After the first frame and the database's open, so the operator sees the page, and that
    // an update is bringing the database up to date, while the state loads.
    controller_->aposAbrirBanco(this, [this](std::exception_ptr falha) { runInitTasks(falha); });
}

// The checks run in order and the first match wins: no company, unverified e-mail, interrupted
// initial load, then operators. A company with operators but an unverified e-mail therefore lands
// on the verification page, not on the login.
QCoro::Task<> PrimeirosPassosPage::runInitTasks(std::exception_ptr falhaAberturaBanco) {
    QPointer<PrimeirosPassosPage> self(this);
    Modular& router = Modular::instance();
    std::exception_ptr failure;
    try {
        // Rethrown inside the try so that a failed open takes the same path to the error page as a
        // failed load, and load() is not attempted.
        if (falhaAberturaBanco) std::rethrow_exception(falhaAberturaBanco);
        controller_->load();
        if (!controller_->dadosEmpresa()) {
            router.pushReplacementNamed(QStringLiteral("/apresentacao_aplicativo/"));
            co_return;
        }
        if (!controller_->appConfig().emailVerificado) {
            router.pushReplacementNamed(QStringLiteral("/verificar_email/"));
            co_return;
        }
        if (controller_->baseCentralizada().sincronizando) {
            co_await retomarSincronizacaoInicial();
            // The page may have been destroyed while the coroutine was suspended; reading
            // controller_ below would then touch freed memory.
            if (!self) co_return;
        }
        router.navigate(controller_->possuiOperadorCadastrado() ? QStringLiteral("/operador/login")
                                                                : QStringLiteral("/dashboard/"));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    const QVariantMap dados = PrimeirosPassosController::dadosErro(failure);
    try {
        router.pushReplacementNamed(QStringLiteral("/erro_inicializacao_app/"), dados);
    } catch (const std::exception& e) {
        // Without the error page there is only the log left to tell.
        Logger::saveLogFile(e, dados.value(QStringLiteral("stackTrace")).toString());
    }
}

// A failure of the resumed load is caught and shown here instead of being passed on, so the caller
// still goes on to the login or the dashboard.
QCoro::Task<> PrimeirosPassosPage::retomarSincronizacaoInicial() {
    QPointer<PrimeirosPassosPage> self(this);
    std::exception_ptr failure;
    try {
        const QString message = QStringLiteral("Retomando a carga inicial que foi interrompida.\nAguarde...");
        // The lambda captures this copy, not the page, so the controller stays alive for the work
        // even if the page goes first.
        const std::shared_ptr<PrimeirosPassosController> controller = controller_;
        auto retomar = [controller](LoadingDialogController& dialog) {
            QThread::sleep(2);
            controller->retomarSincronizacaoInicial(dialog);
        };
        co_await LoadingDialog::inProgress(this, message, std::move(retomar), {}, true);
    } catch (...) {
        // C++ does not allow co_await inside a catch handler, so the exception is kept and its
        // dialog is awaited after the block.
        failure = std::current_exception();
    }
    if (!self || !failure) co_return;
    co_await FalhaCargaInicialDialog::show(this, failure);
}
