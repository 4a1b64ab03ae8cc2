/*
 * Shows the configured fees by handing the shared list a function that turns each fee into a tile,
 * along with the pick mode and the options. The page itself keeps no state; records and taps go
 * through the controller.
 */
#include "app/modules/administrativo/config_taxa_servico/pages/config_taxa_servico_busca_page.h"

#include "pkg_utils/extensions/double_extension.h"

namespace config_taxa_servico_busca_page {

DefaultListOptions opcoes(bool podeAdicionar) {
    DefaultListOptions o;
    o.visibilityFloatActionButton = podeAdicionar;
    return o;
}

}  // namespace config_taxa_servico_busca_page

ConfigTaxaServicoBuscaPage::ConfigTaxaServicoBuscaPage(std::shared_ptr<ConfigTaxaServicoBuscaController> controller,
                                                       bool selecionar, bool podeAdicionar, QWidget* parent)
    : DefaultList<TaxaServicoDto>(std::move(controller), item, selecionar, QStringLiteral("Taxas de serviço"),
                                  config_taxa_servico_busca_page::opcoes(podeAdicionar), parent) {
    setObjectName(QStringLiteral("ConfigTaxaServicoBuscaPage"));
}

DefaultListItem<TaxaServicoDto> ConfigTaxaServicoBuscaPage::item(const TaxaServicoDto& taxa) {
    QStringList marcas;
    if (taxa.obrigatoria) marcas << QStringLiteral("Taxa obrigatória");
    if (taxa.gorjeta) marcas << QStringLiteral("Gorjeta");
    DefaultListTile tile;
    tile.title = taxa.nome;
    // With both marks this reads "Taxa obrigatória · Gorjeta"; with none it is empty.
    tile.subtitle = marcas.join(QStringLiteral(" · "));
    // The type decides how the same number reads: 10 is shown as ten percent or as ten reais.
    tile.trailing = taxa.tipo == EnumTipoTaxaServico::percentual ? DoubleExtension::percent(taxa.valor)
                                                                 : DoubleExtension::money(taxa.valor);
    return {tile, taxa, QStringLiteral("Taxa ") + taxa.nome};
}
