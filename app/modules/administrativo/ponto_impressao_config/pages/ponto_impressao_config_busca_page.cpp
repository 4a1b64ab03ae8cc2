/*
 * Feeds the shared list component with print points, handing it item() as the function that turns
 * each point into a tile, the point itself and a key.
 */
#include "app/modules/administrativo/ponto_impressao_config/pages/ponto_impressao_config_busca_page.h"

PontoImpressaoConfigBuscaPage::PontoImpressaoConfigBuscaPage(std::shared_ptr<PontoImpressaoConfigBuscaController> controller,
                                                             bool selecionar, QWidget* parent)
    : DefaultList<PontoImpressaoConfigDto>(std::move(controller), &PontoImpressaoConfigBuscaPage::item, selecionar,
                                           QStringLiteral("Pontos de impressão"), DefaultListOptions{}, parent) {
    setObjectName(QStringLiteral("PontoImpressaoConfigBuscaPage"));
}

DefaultListItem<PontoImpressaoConfigDto> PontoImpressaoConfigBuscaPage::item(const PontoImpressaoConfigDto& ponto) {
    DefaultListTile tile;
    tile.title = ponto.descricao;
    tile.avatar = ponto.descricao.left(1).toUpper();
    if (ponto.impressaoHabilitada) tile.subtitle = QStringLiteral("Servidor: ") + ponto.servidor + u':' + ponto.porta;
    // The monitor counts only when it is both enabled and linked: a point that does not print,
    // with the monitor on but an empty link id, gets no badge.
    const bool monitor = ponto.monitorKdsHabilitado && !ponto.monitorKdsIdVinculacao.isEmpty();
    if (ponto.impressaoHabilitada || monitor) tile.badge = QStringLiteral("✓ habilitado");
    return {tile, ponto, QStringLiteral("Ponto ") + ponto.descricao};
}
