/*
 * Gives the shared list page the drivers' controller, a title and a function that turns a driver
 * into a row. That function asks the controller for the driver-app flag as each row is built, so
 * the badge follows the flag's current value.
 */
#include "app/modules/entregador/pages/busca/entregador_busca_page.h"

#include "pkg_utils/extensions/string_extension.h"

namespace entregador_busca_page {

// The name's first letter, the name over the formatted CPF/CNPJ, and the badge of a linked
// driver while the app is on.
std::function<DefaultListItem<EntregadorConfigDto>(const EntregadorConfigDto&)> item(
    std::shared_ptr<EntregadorBuscaController> controller) {
    // The weak pointer keeps this function from holding the controller alive; once the controller
    // is gone, a row can still be built, without its badge.
    return [c = std::weak_ptr<EntregadorBuscaController>(controller)](const EntregadorConfigDto& e) {
        DefaultListTile tile;
        tile.title = e.nome;
        tile.avatar = e.nome.isEmpty() ? QString() : e.nome.left(1).toUpper();
        if (!e.cpfCnpj.isEmpty()) tile.subtitle = StringExtension::formatCpfCnpj(e.cpfCnpj);
        const std::shared_ptr<EntregadorBuscaController> controller = c.lock();
        if (controller && controller->rovixHabilitado() && !e.appEntregadorIdVinculacao.isEmpty())
            tile.badge = QStringLiteral("vinculado");
        return DefaultListItem<EntregadorConfigDto>{tile, e, QStringLiteral("Entregador ") + e.nome};
    };
}

}  // namespace entregador_busca_page

// `controller` is copied into both base arguments: moving it into one could leave the other empty,
// as their evaluation order is not fixed.
EntregadorBuscaPage::EntregadorBuscaPage(std::shared_ptr<EntregadorBuscaController> controller, bool modoSelecao,
                                         QWidget* parent)
    : DefaultList<EntregadorConfigDto>(controller, entregador_busca_page::item(controller), modoSelecao,
                                       QStringLiteral("Entregadores"), {}, parent) {
    setObjectName(QStringLiteral("EntregadorBuscaPage"));
}
