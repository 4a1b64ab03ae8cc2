#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A product group with its subgroups. Two groups are the same one when their names are.
class ProdGrupoDto : public IBaseDto {
public:
    QString descricao;
    // The food-delivery marketplace's id of the group.
    QString idProdGrupoIFood;
    QList<ProdSubgrupoDto> prodSubgrupos;

    // The names of the subgroups in the list, deleted ones included, joined with ", ".
    QString prodSubgruposDisplay() const {
        QStringList nomes;
        for (const ProdSubgrupoDto& subgrupo : prodSubgrupos) nomes << subgrupo.descricao;
        return nomes.join(QStringLiteral(", "));
    }

    bool operator==(const ProdGrupoDto& other) const { return descricao == other.descricao; }
};
