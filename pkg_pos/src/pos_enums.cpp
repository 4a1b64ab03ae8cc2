/*
 * Holds the fixed tables and texts behind the terminal enums. Model names sit in one table that is
 * searched in both directions, so a name written by one lookup is read back by the other. Brands
 * are exposed as a pointer range over a constant array, and instalment types get their texts from
 * switches.
 */
#include "pkg_pos/src/pos_enums.h"

#include <iterator>
#include <utility>

namespace pos_enums_cpp {
using B = EnumBandeiraCartaoPos;
// Follows the enum's declaration order. The list is needed to walk the brands, because their codes
// are not continuous: they run from 1 to 27 (ticket) and then jump to 99 (outros).
constexpr B kBrands[] = {B::visa, B::mastercard, B::americanExpress, B::sorocred, B::dinersClub, B::elo,
                         B::hipercard, B::aura, B::cabal, B::alelo, B::banesCard, B::calCard, B::credz,
                         B::discover, B::goodCard, B::greenCard, B::hiper, B::jcB, B::mais, B::maxVan,
                         B::policard, B::redeCompras, B::sodexo, B::valeCard, B::verocheque, B::vr,
                         B::ticket, B::outros};

using M = EnumModeloPOS;
// A new model needs a row here, or it has no description and cannot be found by one.
constexpr std::pair<M, const char*> kModelos[] = {
    {M::cielo, "Cielo Lio"},     {M::stone, "Stone"},         {M::pagSeguro, "PagSeguro"},
    {M::vero, "Vero"},           {M::getnet, "Getnet"},       {M::rede, "Rede"},
    {M::fiserv, "Fiserv"},       {M::sipag, "Sipag"},         {M::safraPay, "Safra Pay"},
    {M::mercadoPago, "Mercado Pago"}, {M::picpay, "Picpay"},  {M::clover, "Clover"},
    {M::naoIntegrado, "Não integrado"}};
}  // namespace pos_enums_cpp

namespace EnumModeloPOSValues {
QString descricao(EnumModeloPOS m) {
    // The texts are decoded as UTF-8 because "Não integrado" has an accented letter.
    for (const auto& [modelo, texto] : pos_enums_cpp::kModelos)
        if (modelo == m) return QString::fromUtf8(texto);
    // Reached for a model without a row, such as an integer cast to the enum; the result is a null
    // string.
    return QString();
}

std::optional<EnumModeloPOS> getByDescription(const QString& descricao) {
    // "Stone" gives stone, while "stone" or "Stone " runs through the whole table and gives none.
    for (const auto& [modelo, texto] : pos_enums_cpp::kModelos)
        if (descricao == QString::fromUtf8(texto)) return modelo;
    return std::nullopt;
}
}  // namespace EnumModeloPOSValues

namespace EnumBandeiraCartaoPosValues {
const EnumBandeiraCartaoPos* begin() { return std::begin(pos_enums_cpp::kBrands); }
// One past the last brand, so it must not be dereferenced.
const EnumBandeiraCartaoPos* end() { return std::end(pos_enums_cpp::kBrands); }
}  // namespace EnumBandeiraCartaoPosValues

namespace EnumTipoParcelamentoPosValues {
QString descricao(EnumTipoParcelamentoPos t) {
    switch (t) {
        case EnumTipoParcelamentoPos::aVista: return QStringLiteral("À vista");
        case EnumTipoParcelamentoPos::parceladoLojista: return QStringLiteral("Parcelado pelo lojista");
        case EnumTipoParcelamentoPos::parceladoEmissor: return QStringLiteral("Parcelado pelo emissor");
    }
    // Reached just by a value cast from outside the three members.
    return QString();
}

QString explicacao(EnumTipoParcelamentoPos t) {
    switch (t) {
        case EnumTipoParcelamentoPos::aVista: return QString();
        case EnumTipoParcelamentoPos::parceladoLojista: return QStringLiteral("O lojista paga os custos do parcelamento");
        case EnumTipoParcelamentoPos::parceladoEmissor: return QStringLiteral("O comprador paga os custos do parcelamento");
    }
    return QString();
}
}  // namespace EnumTipoParcelamentoPosValues
