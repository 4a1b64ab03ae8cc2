#include "app/modules/administrativo/nfe_config/pages/nfe_config_form_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/modules/administrativo/nfe_config/components/campos_configuracao_nfe.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"

namespace nfe_config_form_page {

// The failure's dialog with "CONFIGURAR", which opens the company data once it has closed.
QCoro::Task<> oferecerDadosEmpresa(QPointer<QWidget> tela, std::exception_ptr falha) {
    auto configurar = std::make_shared<bool>(false);
    const DialogAction acao =
        DialogAction::textButton(QStringLiteral("CONFIGURAR"), QStringLiteral("Btn configurar dados empresa"), [configurar] {
            *configurar = true;
            if (DialogRoute* aberto = Navigator::instance().topDialog()) aberto->closeRoute();
        });
    const RouteResult dialogo = ErrorDialog::show(tela, std::move(falha), QString(), acao);
    co_await dialogo;
    if (tela && *configurar) Modular::instance().pushNamed(QStringLiteral("/dados_empresa"));
}

}  // namespace nfe_config_form_page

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
    // Company data the documents need and the shop has not filled in: "CONFIGURAR" opens them
    // over this form, which keeps what was typed for the next save.
    if (!options.onSaveFailure)
        options.onSaveFailure = [self = QPointer<QWidget>(this)](std::exception_ptr falha) {
            if (!self || !DadosEmpresaIncompletoException::em(falha)) return false;
            nfe_config_form_page::oferecerDadosEmpresa(self, std::move(falha));
            return true;
        };
    scaffold_ = new ScaffoldForm(titulo, controller_, {holder}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}
