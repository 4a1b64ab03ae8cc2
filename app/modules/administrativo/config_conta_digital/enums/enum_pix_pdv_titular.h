#pragma once

#include <QString>
#include <optional>

// Who owns the account behind the PIX key of PIX at the counter, stored by its value.
enum class EnumPixPdvTitular { empresa = 0, outro = 1 };

namespace EnumPixPdvTitularExtension {

inline std::optional<EnumPixPdvTitular> getByValue(std::optional<int> valor) {
    if (!valor || *valor < 0 || *valor > 1) return std::nullopt;
    return static_cast<EnumPixPdvTitular>(*valor);
}
inline QString texto(EnumPixPdvTitular titular) {
    return titular == EnumPixPdvTitular::empresa ? QStringLiteral("Usar dados da empresa")
                                                 : QStringLiteral("Informar outro titular");
}

}  // namespace EnumPixPdvTitularExtension
