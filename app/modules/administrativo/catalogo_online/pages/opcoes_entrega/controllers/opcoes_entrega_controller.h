#pragma once

#include "app/modules/administrativo/catalogo_online/controllers/configuracao_catalogo_sub_pagina_controller.h"

// One visit of "Opções de Entrega": how the catalogue's customers may receive an order, and
// whether the delivery fees show as delivery regions.
class OpcoesEntregaController : public ConfiguracaoCatalogoSubPaginaController {
    Q_OBJECT
public:
    using ConfiguracaoCatalogoSubPaginaController::ConfiguracaoCatalogoSubPaginaController;

    // An option ticked goes to the end of the list, so the stored order is the order of ticking.
    void changeOpcaoEntrega(EnumOpcaoEntrega opcao, bool valor);
    // Only while delivery is offered; the flag keeps its value when delivery is taken away.
    void setMostrarTaxasDelivery(bool valor);
    bool taxasHabilitadas() const { return config().opcoesEntrega().contains(EnumOpcaoEntrega::entrega); }
};
