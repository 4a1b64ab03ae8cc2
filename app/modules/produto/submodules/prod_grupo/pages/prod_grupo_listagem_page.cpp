/*
 * Sets up the generic list for groups by telling it how to turn a group into a row and which title
 * to use; loading, searching and taps are left to the base and its controller.
 */
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_listagem_page.h"

namespace prod_grupo_listagem_page {

DefaultListItem<ProdGrupoDto> item(const ProdGrupoDto& grupo) {
    // A group without subgroups gets an empty second text.
    return {{grupo.descricao, grupo.prodSubgruposDisplay()}, grupo, ProdGrupoListagemPage::chave(grupo)};
}

}  // namespace prod_grupo_listagem_page

ProdGrupoListagemPage::ProdGrupoListagemPage(std::shared_ptr<ProdGrupoController> controller, bool selecionar,
                                             QWidget* parent)
    : DefaultList<ProdGrupoDto>(std::move(controller), prod_grupo_listagem_page::item, selecionar, QStringLiteral("Grupos e subgrupos"), {}, parent) {
    setObjectName(QStringLiteral("ProdGrupoListagemPage"));
}
