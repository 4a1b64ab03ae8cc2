#pragma once

#include <QCoroTask>

#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_catalogo_online_controller.h"
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/opcoes_pedido_page.h"

class QCheckBox;

// "Opções de Pedido" of the online catalogue: customer login, orders refused outside the
// opening hours, the new-order notification and alert sound, and the receiving device. Login
// cannot be switched off while a coupon limits its uses per customer; blocking orders with no
// opening hours asks first, as the store would then never open.
class OpcoesPedidoCatalogoOnlinePage : public OpcoesPedidoPage {
    Q_OBJECT
public:
    explicit OpcoesPedidoCatalogoOnlinePage(std::shared_ptr<OpcoesPedidoCatalogoOnlineController> controller,
                                            QWidget* parent = nullptr);

    OpcoesPedidoCatalogoOnlineController& controller() const { return *catalogo_; }

protected:
    void refresh() override;

private:
    QCoro::Task<> desligarLogin();
    QCoro::Task<bool> confirmarSalvar();

    std::shared_ptr<OpcoesPedidoCatalogoOnlineController> catalogo_;
    QCheckBox* login_;
    QCheckBox* bloquear_;
    QCheckBox* notificacao_;
    QCheckBox* avisoSonoro_;
    QCheckBox* continuo_;
    QWidget* linhaContinuo_;
};
