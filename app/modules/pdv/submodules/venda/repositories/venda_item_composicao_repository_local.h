#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"
#include "app/shared/repositories/child_table_repository_local.h"

// A sale's composed lines; their parts are lines of the sale, stored by the line repository.
class VendaItemComposicaoRepositoryLocal : public ChildTableRepositoryLocal<VendaItemComposicaoDto, VendaDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_item_composicao"); }
    void create(Batch& batch) const override;
    QList<VendaItemComposicaoDto>& getItens(VendaDto& venda) const override { return venda.composicoes; }
    ColumnMap toMap(const VendaItemComposicaoDto& composicao) const override;
    VendaItemComposicaoDto fromMap(const SqlRow& row) const override;
    // The line's four discount and total rules; cancelled composed lines are checked too.
    void validate(const VendaItemComposicaoDto& composicao, bool validacaoTolerante) const override;

    // The composed line, then its shares.
    QString saveInTransaction(VendaItemComposicaoDto& composicao, DatabaseExecutor& txn,
                              bool validacaoTolerante) const override;
    QString updateInTransaction(VendaItemComposicaoDto& composicao, DatabaseExecutor& txn,
                                bool validacaoTolerante) const override;
    void saveInBatch(QList<VendaItemComposicaoDto>& composicoes, Batch& batch) const override;

    static const QList<AliasedColumn>& colunasVenda();
    VendaItemComposicaoDto fromMapVenda(const SqlRow& row) const;

private:
    void salvarParcelas(VendaItemComposicaoDto& composicao, DatabaseExecutor& txn, bool validacaoTolerante) const;

    VendaItemPagamentoParcelaRepositoryLocal parcelas_;
};
