#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One add-on of an add-on group.
class ProdComplementoItemDto : public IChildBaseDto {
public:
    QString idProdComplemento;
    QString nome;

    void setParentId(const QString& id) override { idProdComplemento = id; }
};
