/*
 * Puts the digital menu's single option on the shared frame. The hub's store goes to the
 * controller before montar creates the scaffold, so it is in place when the load clones it; clicks
 * then change the controller's settings through opcao's handler.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_menu_digital_page.h"

#include <QCheckBox>

#include "app/shared/components/scaffold_form/scaffold_form.h"

OpcoesPedidoMenuDigitalPage::OpcoesPedidoMenuDigitalPage(std::shared_ptr<OpcoesPedidoMenuDigitalController> controller,
                                                         std::shared_ptr<ConfiguracaoCatalogoStore> store, QWidget* parent)
    : OpcoesPedidoPage(controller, parent) {
    setObjectName(QStringLiteral("OpcoesPedidoMenuDigitalPage"));
    // The parameter is still set here because the base was given a copy of it.
    controller->setArgumento(std::move(store));
    QWidget* linha = nullptr;
    aceitar_ = opcao(QStringLiteral("Aceitar pedidos"),
                     QStringLiteral("O cliente fará pedidos para a mesa ou comanda através do Menu Digital."),
                     [this](bool v) { controller_->config()->setPedidosMenuDigitalHabilitado(v); }, &linha);
    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("OpcoesPedidoMenuDigitalScaffold");
    montar({linha}, QStringLiteral("Menu Digital"), QStringLiteral("Catálogo Online"), std::move(options));
    refresh();
}

// Without settings the box is shown clear.
void OpcoesPedidoMenuDigitalPage::refresh() {
    const ConfiguracaoCatalogoStore* c = controller_->config();
    aceitar_->setChecked(c && c->pedidosMenuDigitalHabilitado());
}
