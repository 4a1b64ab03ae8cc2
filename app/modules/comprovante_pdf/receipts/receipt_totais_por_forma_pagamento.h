#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/dtos/total_por_forma_pagamento_rel_dto.h"
#include "app/shared/reports/pdf/receipt/receipt.h"

// The totals-per-payment-method report as a receipt: the period and device it was filtered
// by, one entry per payment method (cash by movement kind, credit card by kind) and the total.
// A null bound or an empty device name was not part of the filter.
class ReceiptTotaisPorFormaPagamento : public Receipt {
public:
    ReceiptTotaisPorFormaPagamento(const DadosEmpresaDto& dadosEmpresa, QDateTime inicio, QDateTime fim,
                                   QString nomeDispositivo, QList<TotalPorFormaPagamentoRelDto> totais);

protected:
    QString nomeArquivo() const override;
    void corpo(ReceiptPagina& pagina) const override;

private:
    void filtro(ReceiptPagina& pagina) const;

    QDateTime inicio_;
    QDateTime fim_;
    QString nomeDispositivo_;
    QList<TotalPorFormaPagamentoRelDto> totais_;
};
