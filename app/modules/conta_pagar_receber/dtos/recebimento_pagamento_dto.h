#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/conta_pagar_receber/enums/enum_tipo_juros.h"

// The receipt of one instalment of the customer's account, made with a sale (table
// recebimento_pagamento).
class RecebimentoPagamentoDto : public IChildBaseDto {
public:
    QString idVenda;
    ContaPagarReceberDto contaPagarReceber;
    double valor = 0;
    // Grace days before interest and fine count.
    int carencia = 0;
    std::optional<EnumTipoJuros> tipoJuros;
    double jurosPercentual = 0;
    double jurosReais = 0;
    double multaPercentual = 0;
    double multaReais = 0;
    double valorLiquido = 0;
    QDateTime dataLiquidacao;
    // The part of valorLiquido the sale's payments settled.
    double valorLiquidado = 0;

    void setParentId(const QString& id) override { idVenda = id; }
};
