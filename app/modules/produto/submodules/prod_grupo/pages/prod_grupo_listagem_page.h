#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list of groups ("Grupos e subgrupos"): each group's name over its live subgroups. In
// pick mode a tap closes it with the tapped ProdGrupoDto; otherwise a tap opens the group's
// form. The add button shows in both modes.
class ProdGrupoListagemPage : public DefaultList<ProdGrupoDto> {
public:
    ProdGrupoListagemPage(std::shared_ptr<ProdGrupoController> controller, bool selecionar, QWidget* parent = nullptr);

    // A group's row is keyed "Grupo " and its name.
    static QString chave(const ProdGrupoDto& grupo) { return QStringLiteral("Grupo ") + grupo.descricao; }
};
