#pragma once

#include <memory>

#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list "Dispositivos" a report's filter picks a device from: a tap closes the page with
// the tapped DispositivoClienteDto. A row shows the device's name (empty when it has none),
// this device's row followed by " (Meu dispositivo)". A device's row is keyed "Dispositivo "
// and its id.
class DispositivoClienteBuscaPage : public DefaultList<DispositivoClienteDto> {
public:
    // `idDispositivoAtual`: this device's id in the centralised base.
    DispositivoClienteBuscaPage(std::shared_ptr<DispositivoClienteBuscaController> controller,
                                const QString& idDispositivoAtual, QWidget* parent = nullptr);
};
