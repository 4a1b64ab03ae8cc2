#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A product group with its subgroups.
class ProdGrupoDto : public IBaseDto {
public:
    QString descricao;
    QList<ProdSubgrupoDto> subgrupos;
    // The food-delivery marketplace's id of the group.
    QString idProdGrupoIFood;
};
