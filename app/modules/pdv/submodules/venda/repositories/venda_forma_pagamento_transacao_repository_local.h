#pragma once

#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"
#include "app/shared/repositories/aliased_columns.h"
#include "app/shared/repositories/optional_child_repository.h"

// The electronic transaction behind a sale payment (card on a terminal, digital-account
// PIX, a charge typed in from a terminal that is not integrated). Written by the payment
// repository after its payment; a transaction keeps the payment it already names.
class VendaFormaPagamentoTransacaoRepositoryLocal
    : public ChildTableRepositoryLocal<VendaFormaPagamentoTransacaoDto, OptionalChild<VendaFormaPagamentoTransacaoDto>> {
public:
    using ChildTableRepositoryLocal::getItens;

    QString getTableName() const override { return QStringLiteral("venda_forma_pagamento_transacao"); }
    void create(Batch& batch) const override;
    QList<VendaFormaPagamentoTransacaoDto>& getItens(OptionalChild<VendaFormaPagamentoTransacaoDto>& pagamento) const override {
        return pagamento.itens;
    }
    ColumnMap toMap(const VendaFormaPagamentoTransacaoDto& transacao) const override;
    VendaFormaPagamentoTransacaoDto fromMap(const SqlRow& row) const override;

    static const QList<AliasedColumn>& colunasVenda();
    // The transaction part of a full-load row.
    VendaFormaPagamentoTransacaoDto fromMapVendaFormaPagamento(const SqlRow& row) const;
};
