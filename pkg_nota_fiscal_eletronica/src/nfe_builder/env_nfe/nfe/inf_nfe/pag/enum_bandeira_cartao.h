#pragma once

#include <QList>

#include <QString>
#include <optional>

// The card brand of every card payment of the system. Records store `value`, which is the
// brand code of the NF-e layout (1 to 27 in order, 99 for any other brand).
enum class EnumBandeiraCartao {
    visa = 1,
    mastercard = 2,
    americanExpress = 3,
    sorocred = 4,
    dinersClub = 5,
    elo = 6,
    hipercard = 7,
    aura = 8,
    cabal = 9,
    alelo = 10,
    banesCard = 11,
    calCard = 12,
    credz = 13,
    discover = 14,
    goodCard = 15,
    greenCard = 16,
    hiper = 17,
    jcB = 18,
    mais = 19,
    maxVan = 20,
    policard = 21,
    redeCompras = 22,
    sodexo = 23,
    valeCard = 24,
    verocheque = 25,
    vr = 26,
    ticket = 27,
    outros = 99,
};

namespace EnumBandeiraCartaoHelper {

inline int value(EnumBandeiraCartao bandeira) { return static_cast<int>(bandeira); }
// Every brand, in declaration order.
const QList<EnumBandeiraCartao>& values();
QString descricao(EnumBandeiraCartao bandeira);
// None for a value no brand has, and for none.
std::optional<EnumBandeiraCartao> getByValue(std::optional<int> value);
// The two-digit code a card group writes as tBand ("01" visa, "99" outros).
QString tBand(EnumBandeiraCartao bandeira);

} // namespace EnumBandeiraCartaoHelper
