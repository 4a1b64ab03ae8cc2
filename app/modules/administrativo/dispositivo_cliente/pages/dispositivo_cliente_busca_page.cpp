#include "app/modules/administrativo/dispositivo_cliente/pages/dispositivo_cliente_busca_page.h"

namespace dispositivo_cliente_busca_page {

DefaultListItem<DispositivoClienteDto> itemDispositivo(const DispositivoClienteDto& dispositivo) {
    const QString nome = DispositivoClienteBuscaController::nome(dispositivo);
    DefaultListTile tile{nome};
    tile.avatar = nome.left(1).toUpper();
    return {tile, dispositivo, QStringLiteral("Dispositivo ") + dispositivo.idDispositivo};
}

}  // namespace dispositivo_cliente_busca_page

DispositivoClienteBuscaPage::DispositivoClienteBuscaPage(std::shared_ptr<DispositivoClienteBuscaController> controller,
                                                         QWidget* parent)
    : DefaultList<DispositivoClienteDto>(std::move(controller), dispositivo_cliente_busca_page::itemDispositivo, true,
                                         QStringLiteral("Dispositivos"), {.visibilityFloatActionButton = false}, parent) {
    setObjectName(QStringLiteral("DispositivoClienteBuscaPage"));
}
