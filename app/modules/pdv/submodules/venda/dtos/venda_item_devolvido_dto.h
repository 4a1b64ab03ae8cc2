#pragma once

#include <QString>

#include "app/shared/dtos/base_dto_fields.h"

// A product handed back in the course of a sale, credited at `precoVenda` a unit (table
// venda_item_devolvido).
struct VendaItemDevolvidoDto {
    BaseDtoFields base;
    QString idVenda;
    QString idProduto;
    // The exchange voucher the return was made with; null for a return without one.
    QString idCupomTroca;
    QString descricao;
    QString unidade;
    int casasDecimaisUnidade = 0;
    double quantidade = 0;
    double precoVenda = 0;

    QString setParentId(const QString& id) { return idVenda = id; }
};
