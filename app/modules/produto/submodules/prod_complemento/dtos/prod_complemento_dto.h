#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"
#include "app/modules/produto/submodules/prod_complemento/enums/enum_tipo_complemento.h"
#include "app/shared/dtos/i_base_dto.h"

// A group of add-ons that every product of a subgroup offers, with its items.
class ProdComplementoDto : public IBaseDto {
public:
    QString idProdSubgrupo;
    // Unique per subgroup among live groups.
    QString nome;
    // Fewest and most items the customer picks; a maximum of 0 sets no upper bound.
    double limiteMinimo = 1;
    double limiteMaximo = 1;
    QList<ProdComplementoItemDto> itens;
    EnumTipoComplemento tipoComplemento = EnumTipoComplemento::outro;
    // The food-delivery marketplace's id of the option group.
    QString idProdComplementoIFood;
};
