#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"
#include "pkg_pos/src/pos_enums.h"

// The terminal transaction stored with a sale payment (table venda_forma_pagamento_transacao).
struct VendaFormaPagamentoTransacaoDto {
    BaseDtoFields base;
    QString idTransacao;
    QString codigoAutorizacao;
    QString codigoTransacao;
    QString nsuTransacao;
    std::optional<int> tipoParcelamento;
    std::optional<int> parcela;
    std::optional<EnumModeloPOS> modeloPos;
    QString idVendaFormaPagamento;
    QString idConfigPagamentoIntegradoPos;
    QString idFaturaContaDigital;
    QString serialPagamentoIntegradoAplicativo;
    QDateTime dataHoraTransacao;
    QString serialDispositivo;
    bool cancelada = false;

    // A new record with a fresh time-based identifier.
    static VendaFormaPagamentoTransacaoDto novo();
};
