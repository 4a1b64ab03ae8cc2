#include "app/modules/cidade/pages/busca/cidade_busca_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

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
    auto* tile = new QWidget;
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(16, 10, 16, 10);
    column->setSpacing(2);
    auto* nome = new QLabel(cidade.descricao, tile);
    nome->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    auto* uf = new QLabel(cidade.siglaEstado, tile);
    uf->setProperty("role", QStringLiteral("small"));
    column->addWidget(nome);
    column->addWidget(uf);
    const QString codigo = cidade.codigoCidade ? QString::number(*cidade.codigoCidade) : QString();
    return {tile, cidade, QStringLiteral("Cidade ") + codigo};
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
    if (searchBar()->isOpen()) searchBar()->field()->setFocus(Qt::OtherFocusReason);
}
