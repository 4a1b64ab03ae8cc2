#pragma once

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

#include <QString>

// How a driver-app order is paid, stored by its value.
enum class EnumEntregadorFormasPagamentoEntrega { pix = 0, cartao = 1, dinheiro = 2, crediario = 3, outros = 4 };

namespace EnumEntregadorFormasPagamentoEntregaExtension {

// The kind of the value; a value no kind has fails with "Forma de pagamento inválida.".
EnumEntregadorFormasPagamentoEntrega getByValue(int valor);
inline int value(EnumEntregadorFormasPagamentoEntrega forma) { return static_cast<int>(forma); }
// The app's kind of a sale payment method: the cards and vouchers are "cartao"; an operation
// entry (the sale, instalments received, a return) is no payment and fails with "Forma de
// pagamento inválida.".
EnumEntregadorFormasPagamentoEntrega fromEnumFormaPagamento(EnumFormaPagamento forma);

}  // namespace EnumEntregadorFormasPagamentoEntregaExtension
