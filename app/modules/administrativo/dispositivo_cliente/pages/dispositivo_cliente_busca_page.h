#pragma once

#include <memory>

#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list "Dispositivos" a device is picked from: a tap closes the page with the tapped
// DispositivoClienteDto. A device's row is keyed "Dispositivo " and its id.
class DispositivoClienteBuscaPage : public DefaultList<DispositivoClienteDto> {
public:
    explicit DispositivoClienteBuscaPage(std::shared_ptr<DispositivoClienteBuscaController> controller,
                                         QWidget* parent = nullptr);
};
