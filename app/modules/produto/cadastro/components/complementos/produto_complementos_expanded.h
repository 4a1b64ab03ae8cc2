#pragma once

#include <QCoroTask>

#include <QPoint>
#include <memory>

#include "app/modules/dashboard/components/expansion_tile_default.h"

class ProdComplementoItemStore;
class ProdComplementoStore;
class ProdutoCadastroController;
class QVBoxLayout;

// "Complementos do subgrupo": the add-on groups every product of the subgroup offers, as a
// row of chips (the selected one highlighted; tapped again it offers "Alterar" and "Deletar"),
// the selected group's limits and its items. Without a subgroup, or for a multi-flavour item,
// only a note. Redrawn whenever the controller's groups or product change.
class ProdutoComplementosExpanded : public ExpansionTileDefault {
    Q_OBJECT
public:
    explicit ProdutoComplementosExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent = nullptr);

    void atualizar();

private:
    QWidget* barraDeGrupos();
    QWidget* limites();
    QWidget* itens();
    QCoro::Task<> editarGrupo(std::shared_ptr<ProdComplementoStore> grupo);
    QCoro::Task<> menuDoGrupo();
    QCoro::Task<> editarItem(std::shared_ptr<ProdComplementoItemStore> item);

    std::shared_ptr<ProdutoCadastroController> controller_;
    QWidget* conteudo_;
    QVBoxLayout* coluna_;
    QPoint ultimoToque_;
};
