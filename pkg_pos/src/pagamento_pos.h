#pragma once

#include <QDateTime>
#include <optional>

#include "pkg_pos/src/pos_enums.h"

// A payment handed to the terminal.
struct PagamentoPOS {
    EnumFormaPagamentoPos formaPagamento = EnumFormaPagamentoPos::cartaoCredito;
    double valor = 0;
    QDateTime dataHora;
};
