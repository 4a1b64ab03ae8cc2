#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// One signed change of a product's stock, stamped with the device that made it and, when a
// stock entry caused it, with that entry.
class ProdAjusteEstoqueDto : public IBaseDto {
public:
    QString idProduto;
    QString idDispositivo;
    double qtdAjuste = 0;
    QString idEntrada;
};
