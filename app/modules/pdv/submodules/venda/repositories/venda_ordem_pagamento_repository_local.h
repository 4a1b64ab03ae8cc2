#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/child_table_repository_local.h"

class IVendaOrdemPagamentoRepositoryLocal {
public:
    virtual ~IVendaOrdemPagamentoRepositoryLocal() = default;
    // A pending order of the sale, soft-deleted rows included.
    virtual bool ordemPagamentoPendenteByIdVenda(const QString& idVenda) const = 0;
    // The sale's row of that order takes the order's values; without one nothing changes.
    virtual void atualizarVendaOrdemPagamento(const VendaOrdemPagamentoDto& ordem) const = 0;
};

// The payment orders a sale sent to a POS.
class VendaOrdemPagamentoRepositoryLocal : public ChildTableRepositoryLocal<VendaOrdemPagamentoDto, VendaDto>,
                                           public IVendaOrdemPagamentoRepositoryLocal {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_ordem_pagamento"); }
    void create(Batch& batch) const override;
    QList<VendaOrdemPagamentoDto>& getItens(VendaDto& venda) const override { return venda.ordensPagamento; }
    ColumnMap toMap(const VendaOrdemPagamentoDto& ordem) const override;
    VendaOrdemPagamentoDto fromMap(const SqlRow& row) const override;
    // A withdrawn order is deleted with its status and the number it was settled under: the row
    // would otherwise stay pending, which the pending check (soft-deleted rows included) counts.
    ColumnMap generateDeleteMap(const VendaOrdemPagamentoDto& ordem) const override;

    bool ordemPagamentoPendenteByIdVenda(const QString& idVenda) const override;
    void atualizarVendaOrdemPagamento(const VendaOrdemPagamentoDto& ordem) const override;

    static const QList<AliasedColumn>& colunasVenda();
    VendaOrdemPagamentoDto fromMapVenda(const SqlRow& row) const;
};
