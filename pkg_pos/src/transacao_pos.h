/*
 * Plain data with no checks of its own; a fresh value reads as a hand-typed charge of an unlisted
 * brand.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "pkg_pos/src/pos_enums.h"

// A transaction as the terminal reports it.
struct TransacaoPOS {
    QString idTransacao;
    QDateTime dataHora;
    QString codigoAutorizacao;
    QString codigoTransacao;
    QString nsuTransacao;
    // Kept as a raw integer; EnumTipoParcelamentoPosValues::getByValue turns 2 into
    // parceladoLojista and 0 into none.
    std::optional<int> tipoParcelamento;
    std::optional<int> parcela;
    EnumModeloPOS modeloPos = EnumModeloPOS::naoIntegrado;
    double valor = 0;
    QString idVendaFormaPagamento;
    QString cnpjInstituicaoFinanceira;
    EnumBandeiraCartaoPos bandeiraCartao = EnumBandeiraCartaoPos::outros;
    QString serialDispositivo;
    std::optional<EnumFormaPagamentoPos> formaPagamento;
};
