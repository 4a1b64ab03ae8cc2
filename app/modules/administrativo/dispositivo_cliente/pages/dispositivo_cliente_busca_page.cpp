/*
 * Turns each device of the search controller into a list row and leaves loading, searching and the
 * answer to the caller to DefaultList. The page only supplies the row builder, the title and the
 * hidden action button.
 */
#include "app/modules/administrativo/dispositivo_cliente/pages/dispositivo_cliente_busca_page.h"

namespace dispositivo_cliente_busca_page {

std::function<DefaultListItem<DispositivoClienteDto>(const DispositivoClienteDto&)> itemDispositivo(
    const QString& idDispositivoAtual) {
    // The id is captured by value, because the list calls this builder long after the
    // constructor's reference may have ended.
    return [idDispositivoAtual](const DispositivoClienteDto& dispositivo) -> DefaultListItem<DispositivoClienteDto> {
        QString nome = dispositivo.nome.value_or(QString());
        DefaultListTile tile{nome};
        // Taken from the bare name, so the suffix added below never affects it: "caixa principal"
        // gives "C", and a blank name gives no letter.
        tile.avatar = nome.trimmed().left(1).toUpper();
        // Without the empty check, a device that has no id yet would mark a row whose own id is
        // empty.
        if (!idDispositivoAtual.isEmpty() && dispositivo.idDispositivo == idDispositivoAtual)
            tile.title += QStringLiteral(" (Meu dispositivo)");
        return {tile, dispositivo, QStringLiteral("Dispositivo ") + dispositivo.idDispositivo};
    };
}

}  // namespace dispositivo_cliente_busca_page

DispositivoClienteBuscaPage::DispositivoClienteBuscaPage(std::shared_ptr<DispositivoClienteBuscaController> controller,
                                                         const QString& idDispositivoAtual, QWidget* parent)
    : DefaultList<DispositivoClienteDto>(std::move(controller),
                                         dispositivo_cliente_busca_page::itemDispositivo(idDispositivoAtual), true,
                                         QStringLiteral("Dispositivos"), {.visibilityFloatActionButton = false}, parent) {
    setObjectName(QStringLiteral("DispositivoClienteBuscaPage"));
}
