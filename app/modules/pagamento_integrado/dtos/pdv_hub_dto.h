#pragma once

#include <QString>

// This application as a product at the payment hub.
struct PDVHubDto {
    int codigo = 1;
    QString nome = QStringLiteral("BELTRO");
    QString versao;
};
