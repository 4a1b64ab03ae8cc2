/*
 * Shows a group's subgroups as a pick list, one text per row, with the controller supplying the
 * records. The constructor rewires the list's add button to a dialog that gets this page and the
 * same controller.
 */
#include "app/modules/produto/submodules/prod_subgrupo/pages/prod_subgrupo_listagem_page.h"

#include <QAbstractButton>

#include "app/modules/produto/components/adicionar_subgrupo_produto_dialog.h"

namespace prod_subgrupo_listagem_page {

DefaultListItem<ProdSubgrupoDto> item(const ProdSubgrupoDto& subgrupo) {
    return {{subgrupo.descricao}, subgrupo, ProdSubgrupoListagemPage::chave(subgrupo)};
}

}  // namespace prod_subgrupo_listagem_page

ProdSubgrupoListagemPage::ProdSubgrupoListagemPage(std::shared_ptr<ProdSubgrupoController> controller, QWidget* parent)
    : DefaultList<ProdSubgrupoDto>(controller, prod_subgrupo_listagem_page::item, true, QStringLiteral("Subgrupos - ") + controller->grupo().descricao, {},
                                   parent) {
    setObjectName(QStringLiteral("ProdSubgrupoListagemPage"));
    // The add button asks for the subgroup here instead of opening a form.
    auto* adicionar = qobject_cast<QAbstractButton*>(floatingButton());
    // Drops every receiver of the button's clicked signal, so a press does only what is connected
    // next. It has to come before the connect below, which it would otherwise undo.
    QObject::disconnect(adicionar, &QAbstractButton::clicked, nullptr, nullptr);
    // The lambda holds its own shared pointer to the controller, and using this page as context
    // ends the connection with the page.
    connect(adicionar, &QAbstractButton::clicked, this,
            [this, controller] { AdicionarSubgrupoProdutoDialog::show(this, controller); });
}
