#pragma once

#include "app/modules/conta_pagar_receber/dtos/recebimento_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/interfaces/i_pdv_operacao.h"
#include "app/shared/stores/base_store_fields.h"

// An instalment of the customer's account received at the counter with a sale; the sale's
// payments are apportioned to it as an operation.
class RecebimentoPagamentoStore : public IPdvOperacao {
public:
    BaseStoreFields base;
    QString idVenda;
    ContaPagarReceberDto contaPagarReceber;
    double valor = 0;
    int carencia = 0;
    std::optional<EnumTipoJuros> tipoJuros;
    double jurosPercentual = 0;
    double jurosReais = 0;
    double multaPercentual = 0;
    double multaReais = 0;
    QDateTime dataLiquidacao;

    // Whether the instalment is overdue on `hoje`: its due date plus the grace days has passed;
    // on the due day and within the grace days it is not. Without a due date it never is.
    bool isVencida(QDate hoje) const;

    // The instalment's value with its interest and fine in money.
    double valorLiquido() const { return contaPagarReceber.valor + jurosReais + multaReais; }

    TipoPdvOperacao tipoOperacao() const override { return TipoPdvOperacao::Recebimento; }
    double valorOperacao() const override { return valorLiquido(); }
    std::optional<double> valorLiquidado() const override { return valorLiquidado_; }
    void setValorLiquidado(double valor) override { valorLiquidado_ = valor; }

    RecebimentoPagamentoDto toDto() const;

private:
    double valorLiquidado_ = 0;

    friend class RecebimentoPagamentoStoreFactory;
};
