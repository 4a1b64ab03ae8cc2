#pragma once

#include <QString>

// How many automatic product look-ups found the product and how many found nothing.
struct NumeroConsultasCadastroAutomaticoProduto {
    int encontradas = 0;
    int naoEncontradas = 0;

    QString toString() const {
        return QStringLiteral("Número de consultas cadastro automático:\n      - Encontradas: %1\n"
                              "      - Não encontradas: %2")
            .arg(encontradas)
            .arg(naoEncontradas);
    }
    bool operator==(const NumeroConsultasCadastroAutomaticoProduto&) const = default;
};
