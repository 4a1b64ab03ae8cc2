/*
 * Sets up the shared DefaultList for cities, giving it a row builder, a title and options, so that
 * the page itself adds only the focus handling on showing. Each row carries its CidadeDto along
 * with the texts drawn from it.
 */
#include "app/modules/cidade/pages/busca/cidade_busca_page.h"

#include <QLineEdit>

#include "app/shared/components/app_bar/search_bar_widget.h"

namespace cidade_busca_page {

DefaultListOptions opcoes(bool podeAdicionar) {
    DefaultListOptions options;
    options.searchBarAutoSelected = true;
    options.visibilityFloatActionButton = podeAdicionar;
    return options;
}

// The city's name over its state's abbreviation.
DefaultListItem<CidadeDto> item(const CidadeDto& cidade) {
    // A city without a code leaves this string empty, so the label is only "Cidade "; code 4106902
    // gives "Cidade 4106902".
    const QString codigo = cidade.codigoCidade ? QString::number(*cidade.codigoCidade) : QString();
    return {{cidade.descricao, cidade.siglaEstado}, cidade, QStringLiteral("Cidade ") + codigo};
}

}  // namespace cidade_busca_page

CidadeBuscaPage::CidadeBuscaPage(std::shared_ptr<cidade_busca_page::CidadeBuscaController> controller,
                                 bool selecionar, bool podeAdicionar, QWidget* parent)
    : DefaultList<CidadeDto>(std::move(controller), cidade_busca_page::item, selecionar, QStringLiteral("Cidades"),
                             cidade_busca_page::opcoes(podeAdicionar), parent) {
    setObjectName(QStringLiteral("CidadeBuscaPage"));
}

void CidadeBuscaPage::showEvent(QShowEvent* event) {
    DefaultList<CidadeDto>::showEvent(event);
    // Reached on each showing; a closed search bar gets no focus.
    if (searchBar()->isOpen()) searchBar()->field()->setFocus(Qt::OtherFocusReason);
}
