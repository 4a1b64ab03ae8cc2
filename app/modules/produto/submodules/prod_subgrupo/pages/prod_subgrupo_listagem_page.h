#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_subgrupo/controllers/prod_subgrupo_controller.h"
#include "app/shared/components/default_list/default_list.h"

// "Subgrupos - " and the group's name: a tap closes the page with the tapped subgroup; the
// add button asks for a new subgroup, saved with the group and shown at once.
class ProdSubgrupoListagemPage : public DefaultList<ProdSubgrupoDto> {
public:
    explicit ProdSubgrupoListagemPage(std::shared_ptr<ProdSubgrupoController> controller, QWidget* parent = nullptr);

    // A subgroup's row is keyed "Subgrupo " and its name.
    static QString chave(const ProdSubgrupoDto& subgrupo) { return QStringLiteral("Subgrupo ") + subgrupo.descricao; }
};
