#pragma once

#include <QList>
#include <QString>

#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/dtos/venda_item_pagamento_parcela_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/enums/enum_tipo_taxa_servico.h"
#include "app/shared/dtos/base_dto_fields.h"

// A service fee of a sale as configured when it was added (table venda_taxa_servico).
struct VendaTaxaServicoDto {
    BaseDtoFields base;
    QString idVenda;
    QString idTaxaServico;
    QString nome;
    EnumTipoTaxaServico tipo = EnumTipoTaxaServico::percentual;
    // The percentage (10 for 10 %) or the fixed amount.
    double valor = 0;
    // What the fee came to on the sale when the record was made: for a percentage fee the
    // sum of its per-line cuts, so the fee line of the fiscal document adds up to its total.
    double valorTotal = 0;
    bool obrigatoria = false;
    bool gorjeta = false;
    bool selecionada = false;
    QList<VendaItemPagamentoParcelaDto> parcelas;

    QString setParentId(const QString& id) { return idVenda = id; }
    // The configured value ("10,00%" or "R$ 5,00"), not the total.
    QString valorDisplay() const;
};
