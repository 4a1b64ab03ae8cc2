#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/submodules/prod_cod_barras/dtos/prod_cod_barras_dto.h"

// A product of the catalogue as a plain record.
struct ProdutoDto {
    QString descricao;
    QList<ProdCodBarrasDto> codigosBarras;
};
