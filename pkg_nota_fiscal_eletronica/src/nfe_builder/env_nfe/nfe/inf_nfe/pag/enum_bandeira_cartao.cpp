/*
 * Translates card brands between the enum, the stored number, the name to show and the two-digit
 * code used in the XML. The functions share no changing state. The list, the switch and the range
 * test each repeat knowledge of the enum, so a new brand has to be considered in all three.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/enum_bandeira_cartao.h"

namespace EnumBandeiraCartaoHelper {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<EnumBandeiraCartao>& values() {
    using B = EnumBandeiraCartao;
    static const QList<EnumBandeiraCartao> todas = {
        B::visa,      B::mastercard, B::americanExpress, B::sorocred,  B::dinersClub, B::elo,        B::hipercard,
        B::aura,      B::cabal,      B::alelo,           B::banesCard, B::calCard,    B::credz,      B::discover,
        B::goodCard,  B::greenCard,  B::hiper,           B::jcB,       B::mais,       B::maxVan,     B::policard,
        B::redeCompras, B::sodexo,   B::valeCard,        B::verocheque, B::vr,        B::ticket,     B::outros};
    return todas;
}

QString descricao(EnumBandeiraCartao bandeira) {
    using B = EnumBandeiraCartao;
    // There is no default case, which lets compilers that check switches over enums point out a
    // brand without a name.
    switch (bandeira) {
    case B::visa: return QStringLiteral("Visa");
    case B::mastercard: return QStringLiteral("Mastercard");
    case B::americanExpress: return QStringLiteral("American Express");
    case B::sorocred: return QStringLiteral("Sorocred");
    case B::dinersClub: return QStringLiteral("Diners Club");
    case B::elo: return QStringLiteral("Elo");
    case B::hipercard: return QStringLiteral("Hipercard");
    case B::aura: return QStringLiteral("Aura");
    case B::cabal: return QStringLiteral("Cabal");
    case B::alelo: return QStringLiteral("Alelo");
    case B::banesCard: return QStringLiteral("Banes Card");
    case B::calCard: return QStringLiteral("CalCard");
    case B::credz: return QStringLiteral("Credz");
    case B::discover: return QStringLiteral("Discover");
    case B::goodCard: return QStringLiteral("GoodCard");
    case B::greenCard: return QStringLiteral("GreenCard");
    case B::hiper: return QStringLiteral("Hiper");
    case B::jcB: return QStringLiteral("JcB");
    case B::mais: return QStringLiteral("Mais");
    case B::maxVan: return QStringLiteral("MaxVan");
    case B::policard: return QStringLiteral("Policard");
    case B::redeCompras: return QStringLiteral("RedeCompras");
    case B::sodexo: return QStringLiteral("Sodexo");
    case B::valeCard: return QStringLiteral("ValeCard");
    case B::verocheque: return QStringLiteral("Verocheque");
    case B::vr: return QStringLiteral("VR");
    case B::ticket: return QStringLiteral("Ticket");
    case B::outros: return QStringLiteral("Outros");
    }
    // Reached only by a number cast to the enum that matches no brand; the result is then a null
    // string.
    return {};
}

// The parameter is not called value because that would hide the function value used below.
std::optional<EnumBandeiraCartao> getByValue(std::optional<int> valor) {
    if (!valor)
        return std::nullopt;
    // Relies on the codes from visa to ticket running without gaps: 1 to 27 and 99 are accepted,
    // while 0, 28 and -1 give none. A gap in that range would let a number without a brand through
    // the cast.
    if ((*valor >= value(EnumBandeiraCartao::visa) && *valor <= value(EnumBandeiraCartao::ticket))
        || *valor == value(EnumBandeiraCartao::outros))
        return static_cast<EnumBandeiraCartao>(*valor);
    return std::nullopt;
}

// Pads to two digits, as the card group refuses a one-digit brand: 1 gives "01" and 99 stays "99".
QString tBand(EnumBandeiraCartao bandeira) {
    return QString::number(value(bandeira)).rightJustified(2, u'0');
}

} // namespace EnumBandeiraCartaoHelper
