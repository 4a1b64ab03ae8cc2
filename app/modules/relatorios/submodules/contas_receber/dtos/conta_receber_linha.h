#pragma once

#include <QDateTime>
#include <QTypeInfo>

#include "app/modules/administrativo/financeiro_config/dtos/financeiro_config_dto.h"
#include "app/modules/relatorios/submodules/contas_receber/dtos/contas_receber_dto.h"

// A row of the receivables report with its amounts as the instalment-receipt rules reckon them
// when the row is read: open, its interest and fine up to that moment under the financial
// settings; settled, those of its receipt. Kept as plain values so the list, its totals and the
// exports written on a worker all show the same amounts.
struct ContaReceberLinha {
    ContasReceberDto conta;
    double jurosReais = 0;
    double multaReais = 0;
    // The receivable's amount with its interest and fine.
    double valorLiquido = 0;
    // What is still due: 0 once settled.
    double valorAtivo = 0;
    // What the receipt settled: 0 while open.
    double valorLiquidado = 0;
    double valorReparcelado = 0;
    QDateTime dataLiquidacao;

    bool liquidado() const { return dataLiquidacao.isValid(); }
    const QString& nomeCliente() const { return conta.cliente->nome; }

    // Takes the row over: a long list moves each row once.
    static ContaReceberLinha de(ContasReceberDto&& conta, const FinanceiroConfigDto& config);
};

// As ContasReceberDto, with plain values and a time beside it.
Q_DECLARE_TYPEINFO(ContaReceberLinha, Q_RELOCATABLE_TYPE);
