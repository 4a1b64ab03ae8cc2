#pragma once

#include <QList>
#include <QString>

#include "app/shared/exceptions/erro_enum_exception.h"

// Whether a stock count is still being counted or finished (then it can no longer change);
// stored by its integer value.
enum class EnumStatusBalancoEstoque { pendente = 0, finalizado = 1 };

namespace EnumStatusBalancoEstoqueExtension {
inline int value(EnumStatusBalancoEstoque status) { return static_cast<int>(status); }
// In declaration order.
inline QList<EnumStatusBalancoEstoque> values() { return {EnumStatusBalancoEstoque::pendente, EnumStatusBalancoEstoque::finalizado}; }
inline QString descricao(EnumStatusBalancoEstoque status) {
    return status == EnumStatusBalancoEstoque::finalizado ? QStringLiteral("Finalizado") : QStringLiteral("Pendente");
}
// A value no member has fails with the conversion error, written to the day's log.
inline EnumStatusBalancoEstoque getByValue(int value) {
    if (value < 0 || value > 1)
        throw ErroEnumException::registrada(QStringLiteral("EnumStatusBalancoEstoque"), QString::number(value));
    return static_cast<EnumStatusBalancoEstoque>(value);
}
}  // namespace EnumStatusBalancoEstoqueExtension
