#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// A subgroup of a product group; written with its group.
class ProdSubgrupoDto : public IChildBaseDto {
public:
    QString idProdGrupo;
    QString descricao;
    // The food-delivery marketplace's id of the subgroup.
    QString idProdSubgrupoIFood;

    void setParentId(const QString& id) override { idProdGrupo = id; }
};
