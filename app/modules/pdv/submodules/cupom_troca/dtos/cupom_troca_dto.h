#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"

// An exchange voucher issued for one sale line (table cupom_troca): the customer brings it
// back to return the product; its barcode names it at the counter.
struct CupomTrocaDto {
    std::optional<BaseDtoFields> base;
    QString idVendaItem;
    QString codigoBarras;
    std::optional<int> codigoCupom;
    double quantidade = 0;
    QString idDispositivo;
};
