#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"
#include "app/shared/dtos/i_base_dto.h"

class ProdComplementoRepositoryLocal;

// A subgroup of a product group; written with its group. Two subgroups are the same one
// when they belong to the same group under the same name.
class ProdSubgrupoDto : public IChildBaseDto {
public:
    QString idProdGrupo;
    QString descricao;
    // The subgroup's add-on groups, filled only by getComplementos.
    std::optional<QList<ProdComplementoDto>> complementos;
    // The food-delivery marketplace's ids of the subgroup's category, of its pizza item and
    // that item's product, and of the pizza's option groups.
    QString idProdSubgrupoIFood;
    QString idItemPizzaIFood;
    QString idItemProductPizzaIFood;
    QString idGrupoOpcoesTamanhosPizzaIFood;
    QString idGrupoOpcoesMassasPizzaIFood;
    QString idGrupoOpcoesBordasPizzaIFood;
    QString idGrupoOpcoesSaboresPizzaIFood;

    void setParentId(const QString& id) override { idProdGrupo = id; }

    // Loads the live add-on groups of the subgroup into `complementos` and answers them; a
    // record without an id has none and reads nothing.
    const QList<ProdComplementoDto>& getComplementos(const ProdComplementoRepositoryLocal& repository);

    // Clears the seven marketplace ids.
    void limparIdsIFood();

    bool operator==(const ProdSubgrupoDto& other) const {
        return idProdGrupo == other.idProdGrupo && descricao == other.descricao;
    }
};

