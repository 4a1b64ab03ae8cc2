#include "pkg_pos/src/pos_enums.h"

namespace pos_enums_cpp {
using B = EnumBandeiraCartaoPos;
constexpr B kBrands[] = {B::visa, B::mastercard, B::americanExpress, B::sorocred, B::dinersClub, B::elo,
                         B::hipercard, B::aura, B::cabal, B::alelo, B::banesCard, B::calCard, B::credz,
                         B::discover, B::goodCard, B::greenCard, B::hiper, B::jcB, B::mais, B::maxVan,
                         B::policard, B::redeCompras, B::sodexo, B::valeCard, B::verocheque, B::vr,
                         B::ticket, B::outros};
}  // namespace pos_enums_cpp

namespace EnumBandeiraCartaoPosValues {
const EnumBandeiraCartaoPos* begin() { return std::begin(pos_enums_cpp::kBrands); }
const EnumBandeiraCartaoPos* end() { return std::end(pos_enums_cpp::kBrands); }
}  // namespace EnumBandeiraCartaoPosValues
