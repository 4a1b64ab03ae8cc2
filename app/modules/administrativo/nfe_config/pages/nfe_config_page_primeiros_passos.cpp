#include "app/modules/administrativo/nfe_config/pages/nfe_config_page_primeiros_passos.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/nfe_config/components/campos_configuracao_nfe.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

NfeConfigPagePrimeirosPassos::NfeConfigPagePrimeirosPassos(std::shared_ptr<NfeConfigController> controller,
                                                           QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("NfeConfigPagePrimeirosPassos"));
    controller_->setProximaEtapaAoSalvar(true);
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);

    auto* pularButton = new QToolButton;
    pularButton->setObjectName(QStringLiteral("PULAR"));
    pularButton->setText(QStringLiteral("PULAR"));
    pularButton->setCursor(Qt::PointingHandCursor);
    pularButton->setStyleSheet(QStringLiteral("QToolButton { border: none; font-weight: 700; padding: 0 12px; }"));
    connect(pularButton, &QToolButton::clicked, this, [this] { pular(); });

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("Configuração da nota fiscal");
    options.actions = {pularButton};
    options.saveButtonText = QStringLiteral("Continuar");
    options.onLoaded = [this, holderLayout] {
        controller_->aplicarCarregado();
        const CertificadoDigitalStore* certificado = controller_->nfeConfigStore().certificadoDigital();
        controller_->nfeConfigStore().setIsNfcHabilitada(certificado && !certificado->arquivo().isEmpty());
        campos_ = new CamposConfiguracaoNfe(controller_);
        holderLayout->addWidget(campos_);
        controller_->setFormChanged(false);
    };
    // Another device's series is kept only when the operator says so.
    options.confirmSave = [c = controller_, self = QPointer<QWidget>(this)]() -> QCoro::Task<bool> {
        if (!self) co_return false;
        co_return co_await c->verificarNumerosSerieNFCe(self);
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Configuração da nota fiscal"), controller_, {holder}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}

QCoro::Task<> NfeConfigPagePrimeirosPassos::pular() {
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
        controller_->proximaEtapa();
    } catch (...) {
        ErrorDialog::show(this, std::current_exception());
    }
}
