#pragma once

#include <memory>

#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/entregador/pages/busca/entregador_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// "Entregadores": the drivers, searched as the operator types, a linked driver marked
// "vinculado" while the driver app is on. In selection mode a tap closes it with the tapped
// driver; otherwise a tap opens the driver's registration.
class EntregadorBuscaPage : public DefaultList<EntregadorConfigDto> {
public:
    EntregadorBuscaPage(std::shared_ptr<EntregadorBuscaController> controller, bool modoSelecao, QWidget* parent = nullptr);
};
