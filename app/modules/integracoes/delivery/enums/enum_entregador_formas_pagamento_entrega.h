#pragma once

#include <QString>

// How a driver-app order is paid, stored by its value.
enum class EnumEntregadorFormasPagamentoEntrega { pix = 0, cartao = 1, dinheiro = 2, crediario = 3, outros = 4 };

namespace EnumEntregadorFormasPagamentoEntregaExtension {

// The kind of the value; a value no kind has fails with "Forma de pagamento inválida.".
EnumEntregadorFormasPagamentoEntrega getByValue(int valor);
inline int value(EnumEntregadorFormasPagamentoEntrega forma) { return static_cast<int>(forma); }

}  // namespace EnumEntregadorFormasPagamentoEntregaExtension
