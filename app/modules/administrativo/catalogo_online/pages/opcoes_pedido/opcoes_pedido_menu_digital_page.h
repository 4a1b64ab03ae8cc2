#pragma once

#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_menu_digital_controller.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_page.h"

class QCheckBox;

// "Opções de Pedido" of the digital menu: whether customers at the tables may order through
// it, and the receiving device; it edits a copy of the hub's settings.
class OpcoesPedidoMenuDigitalPage : public OpcoesPedidoPage {
    Q_OBJECT
public:
    OpcoesPedidoMenuDigitalPage(std::shared_ptr<OpcoesPedidoMenuDigitalController> controller,
                                std::shared_ptr<ConfiguracaoCatalogoStore> store, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QCheckBox* aceitar_;
};
