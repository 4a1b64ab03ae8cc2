/*
 * Lists the Menu Digital's entries, pairing a title, an icon and an optional subtitle with a
 * controller call that opens the matching page. The subtitles are read from the controller at the
 * moment the list is built, so a later change shows only in a list built anew.
 */
#include "app/modules/administrativo/catalogo_online/pages/menu_digital/menu_digital_page.h"

MenuDigitalPage::MenuDigitalPage(std::shared_ptr<MenuDigitalController> controller, QWidget* parent)
    : CanalCatalogoPage(controller, parent), menu_(std::move(controller)) {
    setObjectName(QStringLiteral("MenuDigitalPage"));
    // Has to follow the initialiser list: entradas() goes through menu_, which is set only after
    // the base is built.
    iniciar();
}

QList<MenuItem> MenuDigitalPage::entradas() {
    // The callbacks hold this bare pointer; menu_ keeps the controller alive for as long as the
    // page exists.
    MenuDigitalController* c = menu_.get();
    const QString& subdominio = c->configuracaoCatalogo()->subdominio();
    return {
        entrada(QStringLiteral("Identificação"), AppIcons::store,
                subdominio.isEmpty() ? std::nullopt : std::optional(subdominio), [c] { return c->identificacao(); }),
        entrada(QStringLiteral("Produtos"), AppIcons::shoppingBag, c->produtosDisplay(), [c] { return c->selecionarProdutos(); }),
        entrada(QStringLiteral("Controle de estoque"), AppIcons::inventory, std::nullopt, [c] { return c->opcoesEstoque(); },
                /*mostrarFalha=*/true),
        entrada(QStringLiteral("Opções de pedido"), AppIcons::receipt, std::nullopt, [c] { return c->opcoesPedido(); }),
    };
}
