#pragma once

#include <QString>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"

// An add-on chosen for a sale line, with its price per unit of the line and its group's
// limits (table venda_item_complemento_item).
struct VendaItemComplementoItemDto {
    BaseDtoFields base;
    QString idVendaItem;
    // The product's add-on group (column id_prod_complemento).
    QString idComplemento;
    QString descricao;
    double preco = 0;
    QString descricaoComplemento;
    std::optional<double> limiteMinimoComplemento;
    std::optional<double> limiteMaximoComplemento;

    QString setParentId(const QString& id) { return idVendaItem = id; }
    VendaItemComplementoItemDto clone() const { return *this; }
};
