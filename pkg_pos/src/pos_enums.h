#pragma once

#include <QString>
#include <optional>

// How a payment is taken on the terminal, by the stored value of the sale's method of the same kind.
enum class EnumFormaPagamentoPos { cartaoCredito = 1, cartaoDebito = 4, valeAlimentacao = 5, valeRefeicao = 6, pix = 3 };

namespace EnumFormaPagamentoPosValues {
inline int value(EnumFormaPagamentoPos f) { return static_cast<int>(f); }
// None for a value no kind has, and for none.
inline std::optional<EnumFormaPagamentoPos> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    switch (*value) {
        case 1: case 3: case 4: case 5: case 6: return static_cast<EnumFormaPagamentoPos>(*value);
        default: return std::nullopt;
    }
}
}  // namespace EnumFormaPagamentoPosValues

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

// Who bears the instalment costs of a card transaction, stored by its integer value.
enum class EnumTipoParcelamentoPos { aVista = 1, parceladoLojista = 2, parceladoEmissor = 3 };

namespace EnumTipoParcelamentoPosValues {
inline int value(EnumTipoParcelamentoPos t) { return static_cast<int>(t); }
// None for a value no member has (0 included), and for none.
inline std::optional<EnumTipoParcelamentoPos> getByValue(std::optional<int> value) {
    if (!value || *value < 1 || *value > 3) return std::nullopt;
    return static_cast<EnumTipoParcelamentoPos>(*value);
}
// The types in the order the instalment choice lists them.
constexpr EnumTipoParcelamentoPos kTodos[] = {EnumTipoParcelamentoPos::aVista, EnumTipoParcelamentoPos::parceladoLojista,
                                              EnumTipoParcelamentoPos::parceladoEmissor};
QString descricao(EnumTipoParcelamentoPos t);
// Who bears the instalment costs; empty for a single payment.
QString explicacao(EnumTipoParcelamentoPos t);
}  // namespace EnumTipoParcelamentoPosValues

namespace EnumModeloPOSValues {
inline int value(EnumModeloPOS m) { return static_cast<int>(m); }
// None for a value no model has, and for none.
inline std::optional<EnumModeloPOS> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    if (*value == 99) return EnumModeloPOS::naoIntegrado;
    if (*value < 0 || *value > 11) return std::nullopt;
    return static_cast<EnumModeloPOS>(*value);
}
// "Cielo Lio", "Stone" ...: the acquirer's name as the POS apps send it.
QString descricao(EnumModeloPOS m);
// The model whose description is exactly `descricao` (case, spaces and accents count); none
// when no model has it.
std::optional<EnumModeloPOS> getByDescription(const QString& descricao);
}  // namespace EnumModeloPOSValues

namespace EnumBandeiraCartaoPosValues {
// The brands in their fixed order.
const EnumBandeiraCartaoPos* begin();
const EnumBandeiraCartaoPos* end();
inline int value(EnumBandeiraCartaoPos b) { return static_cast<int>(b); }
}  // namespace EnumBandeiraCartaoPosValues
