/*
 * Names the weekdays of the opening periods and converts them to and from their stored numbers and
 * to the text shown.
 */
#pragma once

#include <QString>
#include <optional>

// The weekday of an opening period, stored as 1 (Sunday) to 7 (Saturday).
enum class EnumDiaAtendimento {
    domingo = 1,
    segundaFeira = 2,
    tercaFeira = 3,
    quartaFeira = 4,
    quintaFeira = 5,
    sextaFeira = 6,
    sabado = 7
};

namespace EnumDiaAtendimentoHelper {
// None for a number outside 1-7.
inline std::optional<EnumDiaAtendimento> getByValue(int value) {
    // The range is tested before the cast because a cast from int accepts 0 or 8 without complaint
    // and would give a day with no name.
    if (value < 1 || value > 7) return std::nullopt;
    return static_cast<EnumDiaAtendimento>(value);
}
inline int value(EnumDiaAtendimento dia) { return static_cast<int>(dia); }
// "Domingo" to "Sábado".
inline QString label(EnumDiaAtendimento dia) {
    switch (dia) {
        case EnumDiaAtendimento::domingo: return QStringLiteral("Domingo");
        case EnumDiaAtendimento::segundaFeira: return QStringLiteral("Segunda-Feira");
        case EnumDiaAtendimento::tercaFeira: return QStringLiteral("Terça-Feira");
        case EnumDiaAtendimento::quartaFeira: return QStringLiteral("Quarta-Feira");
        case EnumDiaAtendimento::quintaFeira: return QStringLiteral("Quinta-Feira");
        case EnumDiaAtendimento::sextaFeira: return QStringLiteral("Sexta-Feira");
        case EnumDiaAtendimento::sabado: return QStringLiteral("Sábado");
    }
    // Reached only by a value cast from outside 1-7; the label is then a null string.
    return {};
}
}  // namespace EnumDiaAtendimentoHelper
