#include "app/modules/administrativo/nfe_config/pages/nfe_config_form_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/nfe_config/components/campos_configuracao_nfe.h"

NfeConfigFormPage::NfeConfigFormPage(std::shared_ptr<NfeConfigController> controller, const QString& titulo,
                                     bool proximaEtapaAoSalvar, ScaffoldFormOptions options,
                                     std::function<void()> aoCarregar, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    controller_->setProximaEtapaAoSalvar(proximaEtapaAoSalvar);
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    options.scaffoldKey = titulo;
    // The fields start from the stored settings, so they are made once these are read.
    options.onLoaded = [this, holderLayout, aoCarregar = std::move(aoCarregar)] {
        controller_->aplicarCarregado();
        if (aoCarregar) aoCarregar();
        campos_ = new CamposConfiguracaoNfe(controller_);
        holderLayout->addWidget(campos_);
        // Shown and laid out now, up to the form's scroll area: the first picture shows each card
        // around its fields, not the cards squeezed into the height of the form before the fields.
        campos_->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        controller_->setFormChanged(false);
    };
    // Another device's series is kept only when the operator says so.
    options.confirmSave = [c = controller_, self = QPointer<QWidget>(this)]() -> QCoro::Task<bool> {
        if (!self) co_return false;
        co_return co_await c->verificarNumerosSerieNFCe(self);
    };
    scaffold_ = new ScaffoldForm(titulo, controller_, {holder}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}
