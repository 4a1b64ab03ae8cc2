#pragma once

#include <QString>
#include <optional>

// Which withdrawals or deposits a period read keeps: the live ones, the cancelled ones, or all.
enum class EnumStatusOperacoesFiltradas { concluidas, canceladas, qualquer };

namespace EnumStatusOperacoesFiltradasExtension {
inline int value(EnumStatusOperacoesFiltradas s) { return static_cast<int>(s); }
// "Concluídas", "Canceladas", "Qualquer".
inline QString descricao(EnumStatusOperacoesFiltradas s) {
    switch (s) {
    case EnumStatusOperacoesFiltradas::concluidas: return QStringLiteral("Concluídas");
    case EnumStatusOperacoesFiltradas::canceladas: return QStringLiteral("Canceladas");
    case EnumStatusOperacoesFiltradas::qualquer: break;
    }
    return QStringLiteral("Qualquer");
}
inline std::optional<EnumStatusOperacoesFiltradas> getByValue(int v) {
    if (v < 0 || v > 2) return std::nullopt;
    return static_cast<EnumStatusOperacoesFiltradas>(v);
}
}  // namespace EnumStatusOperacoesFiltradasExtension
