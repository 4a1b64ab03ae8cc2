/*
 * Adapts units to the shared list widget: item turns a unit into its two lines of text, the unit
 * as payload and its row key, and the constructor passes that function to the base class.
 */
#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_listagem_page.h"

namespace prod_unidade_listagem_page {

DefaultListItem<ProdUnidadeDto> item(const ProdUnidadeDto& unidade) {
    return {{unidade.descricao, unidade.numeroCasasDecimaisDisplay()}, unidade, ProdUnidadeListagemPage::chave(unidade)};
}

}  // namespace prod_unidade_listagem_page

ProdUnidadeListagemPage::ProdUnidadeListagemPage(std::shared_ptr<ProdUnidadeController> controller, bool selecionar,
                                                 QWidget* parent)
    : DefaultList<ProdUnidadeDto>(std::move(controller), prod_unidade_listagem_page::item, selecionar, QStringLiteral("Unidades"), {}, parent) {
    setObjectName(QStringLiteral("ProdUnidadeListagemPage"));
}
