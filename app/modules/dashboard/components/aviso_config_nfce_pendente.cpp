/*
 * Draws the notice as a clickable card and lets its controller decide whether it shows. Visibility
 * is set in one place, refresh(), which runs once at construction and again on each changed
 * signal. A left click on the card opens the pending settings through the injected route opener,
 * while the close button starts a coroutine that asks the controller to hide the notice and
 * reports a failure in a dialog.
 */
#include "app/modules/dashboard/components/aviso_config_nfce_pendente.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/dashboard/controllers/aviso_config_nfce_pendente_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/perform_action.h"

AvisoConfigNFCePendente::AvisoConfigNFCePendente(std::shared_ptr<AvisoConfigNFCePendenteController> controller,
                                                 DashboardAbrirRota abrirRota, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)), abrirRota_(std::move(abrirRota)) {
    setObjectName(QStringLiteral("AvisoConfigNFCePendente"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    // QLabel is itself a QFrame, so the selector names this object; a plain QFrame rule would also
    // paint the labels inside. The id must stay equal to the object name set above.
    setStyleSheet(QStringLiteral("QFrame#AvisoConfigNFCePendente { background: %1; border-radius: 12px; }")
                      .arg(AppTheme::surface().name()));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(20, 6, 20, 12);
    coluna->setSpacing(0);
    auto* cabecalho = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Pendências NFC-e"));
    titulo->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600;"));
    titulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    cabecalho->addWidget(titulo, 1);
    fechar_ = new QToolButton;
    fechar_->setObjectName(QStringLiteral("AvisoConfigNFCePendente fechar"));
    fechar_->setToolTip(QStringLiteral("Fechar"));
    fechar_->setAutoRaise(true);
    fechar_->setIcon(QIcon(AppIcons::close(20, AppTheme::onSurface())));
    cabecalho->addWidget(fechar_);
    coluna->addLayout(cabecalho);
    coluna->addSpacing(5);
    auto* mensagem =
        new QLabel(QStringLiteral("Você deve completar as configurações fiscais obrigatórias para a emissão da NFC-e."));
    mensagem->setWordWrap(true);
    mensagem->setStyleSheet(QStringLiteral("font-size: 12px;"));
    coluna->addWidget(mensagem);
    coluna->addSpacing(10);
    auto* configurar = new QLabel(QStringLiteral("Configurar"));
    configurar->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600; color: %1;")
                                  .arg(AppTheme::current().colors().primary.name()));
    coluna->addWidget(configurar);
    // The labels let the mouse through, so a click on the text lands on the card and reaches
    // mouseReleaseEvent. The close button keeps its own clicks and does not open the checklist.
    for (QLabel* label : {mensagem, configurar}) label->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(fechar_, &QToolButton::clicked, this, [this] { performAction([this] { dispensar(); }); });
    connect(controller_.get(), &AvisoConfigNFCePendenteController::changed, this, &AvisoConfigNFCePendente::refresh);
    // The signal reports only later changes, so the first state has to be read here.
    refresh();
}

void AvisoConfigNFCePendente::refresh() { setVisible(controller_->exibir()); }

void AvisoConfigNFCePendente::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // The widget that got the press also gets the release, even with the pointer outside it.
    // Testing the position lets the user cancel by dragging off the card before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        performAction([this] { abrirPendencias(); });
}

void AvisoConfigNFCePendente::abrirPendencias() {
    // The checklist's answers can change while it is open: the home screen reads them again
    // when it closes. A failure to open is told over the notice.
    QCoro::Task<> aberta = abrirRota_(route().module(QStringLiteral("configuracoes_pendentes_nfe")).to(), {});
    // The task is not awaited, so this function returns at once while the route is still open, and
    // the failure is handled inside the wrapper.
    ErrorDialog::showingFailure(this, std::move(aberta));
}

QCoro::Task<> AvisoConfigNFCePendente::dispensar() {
    // The notice may be destroyed while the coroutine is suspended. The guarded pointer tells
    // whether it still exists, and the local shared pointer keeps the controller alive until
    // hide() has finished.
    QPointer<AvisoConfigNFCePendente> self(this);
    std::shared_ptr<AvisoConfigNFCePendenteController> controller = controller_;
    try {
        QCoro::Task<> dispensando = controller->hide();
        co_await std::move(dispensando);
    } catch (const std::exception& falha) {
        // Without the notice there is no parent for the dialog, so the failure is dropped.
        if (self) ErrorDialog::show(self, falha);
    }
}
