#pragma once

#include <QString>

#include <optional>

// The SEFAZ environment of a fiscal document, with its tpAmb code.
enum class EnumAmbiente { producao = 1, homologacao = 2 };

namespace EnumAmbienteHelper {
inline std::optional<EnumAmbiente> getByValue(int value) {
    if (value == 1) return EnumAmbiente::producao;
    if (value == 2) return EnumAmbiente::homologacao;
    return std::nullopt;
}
inline int value(EnumAmbiente ambiente) { return static_cast<int>(ambiente); }
// "Produção" or "Homologação".
inline QString descricao(EnumAmbiente ambiente) {
    return ambiente == EnumAmbiente::producao ? QStringLiteral("Produção") : QStringLiteral("Homologação");
}
}  // namespace EnumAmbienteHelper
