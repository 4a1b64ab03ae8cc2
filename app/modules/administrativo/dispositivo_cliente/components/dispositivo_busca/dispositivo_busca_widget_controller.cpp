#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget_controller.h"

#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"
#include "app/shared/utils/logger.h"

DispositivoBuscaWidgetController::DispositivoBuscaWidgetController(
    std::function<bool()> baseAtivada, std::function<QList<DispositivoClienteDto>()> dispositivos,
    AbrirRota abrirRota, QObject* parent)
    : EntidadeBusca(
          kRotaBusca, &DispositivoClienteBuscaController::nome, std::move(abrirRota), parent),
      baseAtivada_(std::move(baseAtivada)),
      dispositivos_(std::move(dispositivos)) {}

void DispositivoBuscaWidgetController::init() {
    try {
        visibility_ = baseAtivada_ && baseAtivada_() && dispositivos_ && dispositivos_().size() >= 2;
    } catch (const std::exception& e) {
        // The box is built with its screen: a device list that cannot be read leaves the
        // listing usable without the device filter instead of keeping the screen from opening.
        Logger::saveLogFile(e);
        visibility_ = false;
    }
    emit changed();
}
