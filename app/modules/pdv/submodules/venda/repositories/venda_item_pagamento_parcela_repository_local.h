#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/child_table_repository_local.h"

// Bill-split shares of a line, a composed line or a fee. Not a child of the sale: the line,
// composed-line and fee repositories write each their own shares.
class VendaItemPagamentoParcelaRepositoryLocal
    : public ChildTableRepositoryLocal<VendaItemPagamentoParcelaDto, VendaItemDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_item_pagamento_parcela"); }
    void create(Batch& batch) const override;
    QList<VendaItemPagamentoParcelaDto>& getItens(VendaItemDto& item) const override {
        return item.vendaItemPagamentoParcelas;
    }
    ColumnMap toMap(const VendaItemPagamentoParcelaDto& parcela) const override;
    VendaItemPagamentoParcelaDto fromMap(const SqlRow& row) const override;
    void validate(const VendaItemPagamentoParcelaDto& parcela, bool validacaoTolerante) const override;

    // The columns as the sale's full load names them.
    static const QList<AliasedColumn>& colunasVenda();
    VendaItemPagamentoParcelaDto fromMapVenda(const SqlRow& row) const;
};
