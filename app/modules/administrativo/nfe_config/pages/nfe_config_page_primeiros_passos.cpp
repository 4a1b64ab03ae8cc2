/*
 * Runs the settings form as a set-up step. The public constructor makes the skip button and
 * delegates to the private one, which hands it to the form's options and connects its click once
 * the base is built. The click starts a coroutine that asks when there are changes and then has
 * the controller move on.
 */
#include "app/modules/administrativo/nfe_config/pages/nfe_config_page_primeiros_passos.h"

#include <QPointer>
#include <QToolButton>

#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"

namespace nfe_config_page_primeiros_passos {

ScaffoldFormOptions opcoesDaEtapa(QToolButton* pular) {
    ScaffoldFormOptions options;
    options.actions = {pular};
    options.saveButtonText = QStringLiteral("Continuar");
    return options;
}

QToolButton* botaoPular() {
    auto* pularButton = new QToolButton;
    pularButton->setObjectName(QStringLiteral("PULAR"));
    pularButton->setText(QStringLiteral("PULAR"));
    pularButton->setCursor(Qt::PointingHandCursor);
    pularButton->setStyleSheet(QStringLiteral("QToolButton { border: none; font-weight: 700; padding: 0 12px; }"));
    return pularButton;
}

}  // namespace nfe_config_page_primeiros_passos

NfeConfigPagePrimeirosPassos::NfeConfigPagePrimeirosPassos(std::shared_ptr<NfeConfigController> controller,
                                                           QWidget* parent)
    : NfeConfigPagePrimeirosPassos(std::move(controller), nfe_config_page_primeiros_passos::botaoPular(), parent) {}

// The controller is copied into the base argument, not moved, because the load callback beside it
// captures the same pointer and the order in which arguments are evaluated is not fixed.
NfeConfigPagePrimeirosPassos::NfeConfigPagePrimeirosPassos(std::shared_ptr<NfeConfigController> controller,
                                                           QToolButton* pularButton, QWidget* parent)
    : NfeConfigFormPage(
          controller, QStringLiteral("Configuração da nota fiscal"), true,
          nfe_config_page_primeiros_passos::opcoesDaEtapa(pularButton),
          // Emission starts on only with a stored certificate.
          [c = controller] {
              const CertificadoDigitalStore* certificado = c->nfeConfigStore().certificadoDigital();
              // Written in both cases, so a stored "on" is turned off when there is no certificate
              // or its file is empty.
              c->nfeConfigStore().setIsNfcHabilitada(certificado && !certificado->arquivo().isEmpty());
          },
          parent) {
    setObjectName(QStringLiteral("NfeConfigPagePrimeirosPassos"));
    connect(pularButton, &QToolButton::clicked, this, [this] { pular(); });
}

QCoro::Task<> NfeConfigPagePrimeirosPassos::pular() {
    // The page may be destroyed while the question is open; the pointer then reads null and the
    // coroutine ends without touching it.
    QPointer<NfeConfigPagePrimeirosPassos> self(this);
    if (controller_->formChanged()) {
        ConfirmDialogOptions opcoes;
        opcoes.textCancelButton = QStringLiteral("CANCELAR");
        opcoes.textConfirmButton = QStringLiteral("PULAR");
        const bool pularConfirmado =
            co_await ConfirmDialog::confirm(this, QString(), QStringLiteral("Pular configuração da nota fiscal?"), opcoes);
        if (!self || !pularConfirmado) co_return;
    }
    try {
        // The click handler drops the returned task, so an exception left inside it would reach
        // nobody.
        controller_->proximaEtapa();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}
