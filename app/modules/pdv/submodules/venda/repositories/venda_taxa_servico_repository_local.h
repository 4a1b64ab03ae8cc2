/*
 * Declares the repository that plugs service fees into the generic child-table handling of a sale:
 * the overrides supply the table, the row mapping and the place of the list inside the sale, and
 * the save overrides add the shares.
 */
#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The service fees offered on a sale, each with its bill-split shares.
class VendaTaxaServicoRepositoryLocal : public ChildTableRepositoryLocal<VendaTaxaServicoDto, VendaDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_taxa_servico"); }
    void create(Batch& batch) const override;
    // Hands out the sale's own list by reference, so changes made through it land in the sale.
    // This override would hide the base class's other `getItens` overloads without the using
    // declaration above.
    QList<VendaTaxaServicoDto>& getItens(VendaDto& venda) const override { return venda.taxasServico; }
    ColumnMap toMap(const VendaTaxaServicoDto& taxa) const override;
    VendaTaxaServicoDto fromMap(const SqlRow& row) const override;

    // The fee, then its shares; an update writes the shares first.
    QString saveInTransaction(VendaTaxaServicoDto& taxa, DatabaseExecutor& txn, bool validacaoTolerante) const override;
    QString updateInTransaction(VendaTaxaServicoDto& taxa, DatabaseExecutor& txn, bool validacaoTolerante) const override;
    void saveInBatch(QList<VendaTaxaServicoDto>& taxas, Batch& batch) const override;

    // Static, so a query can select these columns without a repository instance; its rows are then
    // read with `fromMapVenda`, while plain rows of the table go to `fromMap`.
    static const QList<AliasedColumn>& colunasVenda();
    VendaTaxaServicoDto fromMapVenda(const SqlRow& row) const;

private:
    void salvarParcelas(VendaTaxaServicoDto& taxa, DatabaseExecutor& txn, bool validacaoTolerante) const;

    VendaItemPagamentoParcelaRepositoryLocal parcelas_;
};
