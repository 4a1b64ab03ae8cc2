#pragma once

#include "app/modules/administrativo/catalogo_online/pages/catalogo_online/canal_catalogo_controller.h"

// The "Menu Digital" hub's state: the channel's own (the base's), with its two further entries.
class MenuDigitalController : public CanalCatalogoController {
    Q_OBJECT
public:
    explicit MenuDigitalController(std::shared_ptr<ConfiguracaoCatalogoService> service);

    QCoro::Task<> opcoesEstoque();
    QCoro::Task<> opcoesPedido();
};
