#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget_controller.h"

DispositivoBuscaWidgetController::DispositivoBuscaWidgetController(
    std::function<bool()> baseAtivada, std::function<QList<DispositivoClienteDto>()> dispositivos,
    AbrirRota abrirRota, QObject* parent)
    : EntidadeBusca(
          kRotaBusca, [](const DispositivoClienteDto& d) { return d.nome.value_or(d.idDispositivo); },
          std::move(abrirRota), parent),
      baseAtivada_(std::move(baseAtivada)),
      dispositivos_(std::move(dispositivos)) {}

void DispositivoBuscaWidgetController::init() {
    visibility_ = baseAtivada_ && baseAtivada_() && dispositivos_ && dispositivos_().size() >= 2;
    emit changed();
}
