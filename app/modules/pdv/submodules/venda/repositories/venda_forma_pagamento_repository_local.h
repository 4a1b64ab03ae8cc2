#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_transacao_repository_local.h"
#include "app/shared/repositories/child_table_repository_local.h"

// A sale's payment entries, operation entries included, each with its transaction.
class VendaFormaPagamentoRepositoryLocal : public ChildTableRepositoryLocal<VendaFormaPagamentoDto, VendaDto> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_forma_pagamento"); }
    void create(Batch& batch) const override;
    QList<VendaFormaPagamentoDto>& getItens(VendaDto& venda) const override { return venda.pagamento.todas(); }
    ColumnMap toMap(const VendaFormaPagamentoDto& pagamento) const override;
    ColumnRow toRow(const VendaFormaPagamentoDto& pagamento) const override;
    VendaFormaPagamentoDto fromMap(const SqlRow& row) const override;
    void validate(const VendaFormaPagamentoDto& pagamento, bool validacaoTolerante) const override;
    // Whether the operator removed it is written with the deletion.
    ColumnMap generateDeleteMap(const VendaFormaPagamentoDto& pagamento) const override;

    // The payment, then the transaction of a payment proper (never of an operation entry).
    QString saveInTransaction(VendaFormaPagamentoDto& pagamento, DatabaseExecutor& txn,
                              bool validacaoTolerante) const override;
    QString updateInTransaction(VendaFormaPagamentoDto& pagamento, DatabaseExecutor& txn,
                                bool validacaoTolerante) const override;
    void saveInBatch(QList<VendaFormaPagamentoDto>& pagamentos, Batch& batch) const override;
    void setDataHoraDeletado(VendaDto& venda, const QDateTime& dataHoraDeletado) const override;
    void restaurarExcluidosDesde(VendaDto& venda, const QDateTime& desde) const override;
    // Transactions first: they point at the payments.
    void deleteAllRows() const override;
    // A payment with this id, or a transaction with this NSU, is stored, live or removed (a
    // sale is read with its live payments only).
    bool registrado(const QString& id, const QString& nsuTransacao) const;

    static const QList<AliasedColumn>& colunasVenda();
    // A payment with its transaction from one full-load row.
    VendaFormaPagamentoDto fromMapVenda(const SqlRow& row) const;

private:
    static bool levaTransacao(const VendaFormaPagamentoDto& pagamento);
    void salvarTransacao(VendaFormaPagamentoDto& pagamento, DatabaseExecutor& txn, bool validacaoTolerante) const;

    VendaFormaPagamentoTransacaoRepositoryLocal transacoes_;
};
