#pragma once

#include <QString>
#include <optional>

// The kind filter of the withdrawals and deposits listing; its text titles the report.
enum class EnumTipoOperacoesFiltradas { sangrias, suprimentos, qualquer };

namespace EnumTipoOperacoesFiltradasExtension {
inline int value(EnumTipoOperacoesFiltradas t) { return static_cast<int>(t); }
// "Sangrias", "Suprimentos", "Sangrias e Suprimentos".
inline QString descricao(EnumTipoOperacoesFiltradas t) {
    switch (t) {
    case EnumTipoOperacoesFiltradas::sangrias: return QStringLiteral("Sangrias");
    case EnumTipoOperacoesFiltradas::suprimentos: return QStringLiteral("Suprimentos");
    case EnumTipoOperacoesFiltradas::qualquer: break;
    }
    return QStringLiteral("Sangrias e Suprimentos");
}
inline std::optional<EnumTipoOperacoesFiltradas> getByValue(int v) {
    if (v < 0 || v > 2) return std::nullopt;
    return static_cast<EnumTipoOperacoesFiltradas>(v);
}
}  // namespace EnumTipoOperacoesFiltradasExtension
