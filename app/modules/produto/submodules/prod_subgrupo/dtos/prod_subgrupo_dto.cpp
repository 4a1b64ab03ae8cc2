/*
 * Loads a subgroup's add-on groups on demand and clears its marketplace ids, both directly in the
 * record.
 */
#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"

#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"

const QList<ProdComplementoDto>& ProdSubgrupoDto::getComplementos(const ProdComplementoRepositoryLocal& repository) {
    if (!base || base->id.isNull())
        complementos = QList<ProdComplementoDto>();
    else
        complementos = repository.getByIdSubgrupo(base->id);
    // The reference points into this record's own list, so the next call, which replaces the list,
    // changes what the caller sees.
    return *complementos;
}

void ProdSubgrupoDto::limparIdsIFood() {
    // Each id becomes a null string, which the repository's toMap turns into a null column value.
    for (QString* id : {&idProdSubgrupoIFood, &idItemPizzaIFood, &idItemProductPizzaIFood, &idGrupoOpcoesTamanhosPizzaIFood,
                        &idGrupoOpcoesMassasPizzaIFood, &idGrupoOpcoesBordasPizzaIFood, &idGrupoOpcoesSaboresPizzaIFood})
        *id = QString();
}
