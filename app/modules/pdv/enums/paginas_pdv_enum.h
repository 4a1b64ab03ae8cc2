/*
 * Converts the counter's main page to and from its integer, where value() followed by getByValue()
 * gives the same page back, and describes it for the operator.
 */
#pragma once

#include <QString>
#include <optional>

// The counter's main page; the stored integer is fixed.
enum class PaginasPdvEnum { produtos = 0, resumo = 1 };

namespace PaginasPdvEnumExtension {
inline std::optional<PaginasPdvEnum> getByValue(int value) {
    if (value == 0) return PaginasPdvEnum::produtos;
    if (value == 1) return PaginasPdvEnum::resumo;
    // Another integer, such as 2 or -1, gives none, so callers must handle a missing page.
    return std::nullopt;
}
inline int value(PaginasPdvEnum page) { return static_cast<int>(page); }
inline QString descricao(PaginasPdvEnum page) {
    return page == PaginasPdvEnum::produtos
               ? QStringLiteral("Página de produtos (ideal para escolha do produto em tela)")
               : QStringLiteral("Página de resumo (ideal para adição de produto por código de barras)");
}
}  // namespace PaginasPdvEnumExtension
