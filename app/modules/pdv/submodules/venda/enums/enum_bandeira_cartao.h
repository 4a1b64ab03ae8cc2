#pragma once

// A sale payment's card brand, stored by its NF-e brand code (1 to 27, 99 for others).
enum class EnumBandeiraCartao {
    visa = 1, mastercard, americanExpress, sorocred, dinersClub, elo, hipercard, aura, cabal, alelo,
    banesCard, calCard, credz, discover, goodCard, greenCard, hiper, jcB, mais, maxVan, policard,
    redeCompras, sodexo, valeCard, verocheque, vr, ticket, outros = 99
};
