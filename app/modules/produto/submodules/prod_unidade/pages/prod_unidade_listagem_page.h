#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_unidade/controllers/prod_unidade_controller.h"
#include "app/shared/components/default_list/default_list.h"

// The list of units ("Unidades"): the name over its decimal places. In pick mode a tap
// closes it with the tapped ProdUnidadeDto; otherwise a tap opens the unit's form.
class ProdUnidadeListagemPage : public DefaultList<ProdUnidadeDto> {
public:
    ProdUnidadeListagemPage(std::shared_ptr<ProdUnidadeController> controller, bool selecionar, QWidget* parent = nullptr);

    // A unit's row is keyed "Unidade " and its name.
    static QString chave(const ProdUnidadeDto& unidade) { return QStringLiteral("Unidade ") + unidade.descricao; }
};
