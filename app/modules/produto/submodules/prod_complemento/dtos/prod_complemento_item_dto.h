#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One priced add-on of an add-on group; written only with its group, or alone by the
// counter's quick add-on dialog.
class ProdComplementoItemDto : public IChildBaseDto {
public:
    QString idProdComplemento;
    // Unique within the group among live items.
    QString descricao;
    // Added per unit of the sold line.
    double preco = 0;
    // The food-delivery marketplace's id of the option.
    QString idProdComplementoItemIFood;

    void setParentId(const QString& id) override { idProdComplemento = id; }
};
