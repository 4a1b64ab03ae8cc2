#pragma once

#include <optional>

// How a payment is taken on the terminal.
enum class EnumFormaPagamentoPos { cartaoCredito, cartaoDebito, valeAlimentacao, valeRefeicao, pix };

// The terminal's card brands, in the order and with the stored codes of the sale's brands.
enum class EnumBandeiraCartaoPos {
    visa = 1, mastercard, americanExpress, sorocred, dinersClub, elo, hipercard, aura, cabal, alelo,
    banesCard, calCard, credz, discover, goodCard, greenCard, hiper, jcB, mais, maxVan, policard,
    redeCompras, sodexo, valeCard, verocheque, vr, ticket, outros = 99
};

// The terminal model of a transaction; naoIntegrado is a charge typed in by hand.
enum class EnumModeloPOS {
    cielo = 0, stone = 1, pagSeguro = 2, vero = 3, getnet = 4, rede = 5, fiserv = 6, sipag = 7,
    safraPay = 8, mercadoPago = 9, picpay = 10, clover = 11, naoIntegrado = 99
};

namespace EnumBandeiraCartaoPosValues {
// The brands in their fixed order.
const EnumBandeiraCartaoPos* begin();
const EnumBandeiraCartaoPos* end();
inline int value(EnumBandeiraCartaoPos b) { return static_cast<int>(b); }
}  // namespace EnumBandeiraCartaoPosValues
