#pragma once

#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The instalments of the customer's account received with a sale, a child of the sale.
class RecebimentoPagamentoRepositoryLocal : public ChildTableRepositoryLocal<RecebimentoPagamentoDto, VendaDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("recebimento_pagamento"); }
    void create(Batch& batch) const override;
    QList<RecebimentoPagamentoDto>& getItens(VendaDto& venda) const override { return venda.recebimentosPagamentos; }
    ColumnMap toMap(const RecebimentoPagamentoDto& recebimento) const override;
    RecebimentoPagamentoDto fromMap(const SqlRow& row) const override;

    static const QList<AliasedColumn>& colunasVenda();
    // A receipt with its receivable from a sale's full-load row.
    RecebimentoPagamentoDto fromMapVenda(const SqlRow& row) const;

private:
    ContaPagarReceberRepositoryLocal contas_;
};
