#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"
#include "app/shared/repositories/child_table_repository_local.h"

// The stored totals of a closed session, one row per payment method, written with their session.
class FechamentoCaixaFormaPagamentoRepositoryLocal
    : public ChildTableRepositoryLocal<FechamentoCaixaFormaPagamentoDto, FechamentoCaixaDto> {
public:
    QString getTableName() const override { return QStringLiteral("fechamento_caixa_forma_pagamento"); }
    void create(Batch& batch) const override;

    ColumnMap toMap(const FechamentoCaixaFormaPagamentoDto& total) const override;
    // Reads a plain row or a row of the session's joined read, where the total's columns carry
    // the prefix "fechamento_caixa_forma_pagamento_" (the device is always the plain column).
    // A method value no payment method has fails the read.
    FechamentoCaixaFormaPagamentoDto fromMap(const SqlRow& row) const override;

    QList<FechamentoCaixaFormaPagamentoDto>& getItens(FechamentoCaixaDto& caixa) const override {
        return caixa.fechamentoCaixaFormaPagamentos;
    }
};
