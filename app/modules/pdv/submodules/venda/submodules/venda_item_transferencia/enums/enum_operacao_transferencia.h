#pragma once

#include <optional>

// Why a sale line came from another sale, stored by its integer value.
enum class EnumOperacaoTransferencia { transferenciaItens = 1, finalizacaoAtendimentos = 2 };

namespace EnumOperacaoTransferenciaHelper {
inline int value(EnumOperacaoTransferencia operacao) { return static_cast<int>(operacao); }
inline std::optional<EnumOperacaoTransferencia> getByValue(std::optional<int> value) {
    if (value == 1) return EnumOperacaoTransferencia::transferenciaItens;
    if (value == 2) return EnumOperacaoTransferencia::finalizacaoAtendimentos;
    return std::nullopt;
}
}  // namespace EnumOperacaoTransferenciaHelper
