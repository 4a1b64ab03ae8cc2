#pragma once

#include <QString>

#include "app/shared/exceptions/erro_enum_exception.h"

// How an online-catalogue customer receives the order, stored by its value.
enum class EnumOpcaoEntrega { retirada = 1, entrega = 2, consumirNoLocal = 4 };

namespace EnumOpcaoEntregaHelper {
// A value no option has fails with "Erro ao converter valores." (logged first).
inline EnumOpcaoEntrega getByValue(int value) {
    if (value == 1 || value == 2 || value == 4) return static_cast<EnumOpcaoEntrega>(value);
    throw ErroEnumException::registrada(QStringLiteral("EnumOpcaoEntrega"), QString::number(value));
}
inline int value(EnumOpcaoEntrega opcao) { return static_cast<int>(opcao); }
}  // namespace EnumOpcaoEntregaHelper
