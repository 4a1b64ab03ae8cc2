#pragma once

#include <QByteArray>
#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One photo of a product: the encoded image as the operator chose it.
class ProdFotoDto : public IBaseDto {
public:
    QString idProduto;
    bool principal = false;
    QByteArray foto;
};
