#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"
#include "app/shared/dtos/i_base_dto.h"

// A group of add-ons offered with products, with its items.
class ProdComplementoDto : public IBaseDto {
public:
    QString nome;
    QList<ProdComplementoItemDto> itens;
};
