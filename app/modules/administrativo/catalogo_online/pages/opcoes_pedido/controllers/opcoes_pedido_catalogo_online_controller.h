#pragma once

#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_controller.h"
#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"

// "Opções de Pedido" of the online catalogue: works on the stored settings, not the hub's.
// It guards two rules of other features: the warning that blocking orders outside the opening
// hours with none configured closes the store for good, and customer login kept on while a
// coupon limits its uses per customer.
class OpcoesPedidoCatalogoOnlineController : public OpcoesPedidoController {
    Q_OBJECT
public:
    OpcoesPedidoCatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> configuracoes,
                                         std::shared_ptr<DispositivoClienteService> dispositivos,
                                         std::shared_ptr<CatalogoCupomService> cupons);

    // Blocking: a copy of the stored settings, a new configuration when none is stored.
    void load() override;
    // Blocking: whether the save must warn first — the copy closes the catalogue for good and
    // the stored settings did not block orders outside the hours yet.
    bool exibirMensagemLojaFechadaCatalogoOnline() const;
    // Blocking: fails with LoginObrigatorioPorCupomException while coupons limit their uses per
    // customer.
    void validarDesabilitarLogin() const;

private:
    std::shared_ptr<CatalogoCupomService> cupons_;
};
