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
inline QString label(EnumOpcaoEntrega opcao) {
    switch (opcao) {
        case EnumOpcaoEntrega::retirada: return QStringLiteral("Retirada no local");
        case EnumOpcaoEntrega::entrega: return QStringLiteral("Entrega");
        case EnumOpcaoEntrega::consumirNoLocal: return QStringLiteral("Consumir no local");
    }
    return {};
}
// "EnumOpcaoEntrega.entrega" and so on.
inline QString toString(EnumOpcaoEntrega opcao) {
    switch (opcao) {
        case EnumOpcaoEntrega::retirada: return QStringLiteral("EnumOpcaoEntrega.retirada");
        case EnumOpcaoEntrega::entrega: return QStringLiteral("EnumOpcaoEntrega.entrega");
        case EnumOpcaoEntrega::consumirNoLocal: return QStringLiteral("EnumOpcaoEntrega.consumirNoLocal");
    }
    return {};
}
// The line shown under the label.
inline QString descricao(EnumOpcaoEntrega opcao) {
    switch (opcao) {
        case EnumOpcaoEntrega::retirada: return QStringLiteral("O cliente terá a opção de retirada no estabelecimento.");
        case EnumOpcaoEntrega::entrega:
            return QStringLiteral("O cliente terá a opção de receber o pedido no endereço informado.");
        case EnumOpcaoEntrega::consumirNoLocal: return QStringLiteral("O cliente terá a opção de consumir o pedido no local.");
    }
    return {};
}
}  // namespace EnumOpcaoEntregaHelper
