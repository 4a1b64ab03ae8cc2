#pragma once

#include <optional>

// Whether a product is sold as itself or as a mix of flavours; stored by its value.
enum class EnumTipoProdutoComposicao { normal = 1, multissabor = 2 };

namespace EnumTipoProdutoComposicaoHelper {
inline std::optional<EnumTipoProdutoComposicao> getByValue(std::optional<int> value) {
    if (value == 1) return EnumTipoProdutoComposicao::normal;
    if (value == 2) return EnumTipoProdutoComposicao::multissabor;
    return std::nullopt;
}
inline int value(EnumTipoProdutoComposicao tipo) { return static_cast<int>(tipo); }
}  // namespace EnumTipoProdutoComposicaoHelper
