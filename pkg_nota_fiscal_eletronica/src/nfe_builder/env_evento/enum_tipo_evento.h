#pragma once

#include <QString>

// The cancellation events the system sends: the event code and its description.
struct EnumTipoEvento {
    QString codigo;
    QString descricao;

    static EnumTipoEvento cancelamento() { return {QStringLiteral("110111"), QStringLiteral("Cancelamento")}; }
    static EnumTipoEvento cancelamentoPorSubstituicao() {
        // The layout accepts this description only with a lower-case "s".
        return {QStringLiteral("110112"), QStringLiteral("Cancelamento por substituicao")};
    }
};
