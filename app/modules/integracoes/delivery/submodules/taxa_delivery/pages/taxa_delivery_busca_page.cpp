/*
 * Sets up the generic list for fees: the add permission becomes the visibility of the floating
 * button, and item turns a fee into the tile that is drawn.
 */
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/pages/taxa_delivery_busca_page.h"

#include "pkg_utils/extensions/double_extension.h"

namespace taxa_delivery_busca_page {

DefaultListOptions opcoes(bool podeAdicionar) {
    DefaultListOptions o;
    o.visibilityFloatActionButton = podeAdicionar;
    return o;
}

}  // namespace taxa_delivery_busca_page

TaxaDeliveryBuscaPage::TaxaDeliveryBuscaPage(std::shared_ptr<TaxaDeliveryBuscaController> controller, bool selecionar,
                                             bool podeAdicionar, QWidget* parent)
    : DefaultList<TaxaDeliveryDto>(std::move(controller), item, selecionar, QStringLiteral("Taxas de entrega"),
                                   taxa_delivery_busca_page::opcoes(podeAdicionar), parent) {
    setObjectName(QStringLiteral("TaxaDeliveryBuscaPage"));
}

DefaultListItem<TaxaDeliveryDto> TaxaDeliveryBuscaPage::item(const TaxaDeliveryDto& taxa) {
    DefaultListTile tile;
    tile.title = taxa.nome;
    tile.trailing = DoubleExtension::money(taxa.valor);
    // The last value is the row's key: a fee named Centro is found as "Taxa Centro". Fees with the
    // same name get the same key.
    return {tile, taxa, QStringLiteral("Taxa ") + taxa.nome};
}
