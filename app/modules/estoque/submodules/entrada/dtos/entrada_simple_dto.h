#pragma once

#include <QDateTime>
#include <QString>

// One line of the list of entries: who supplied it, when, by whom and its total cost.
struct EntradaSimpleDto {
    QString idEntrada;
    QDateTime dataHora;
    QString nomeFantasia;
    double valorTotal = 0;
    // Null when the entry names no operator.
    QString nomeOperador;
};
