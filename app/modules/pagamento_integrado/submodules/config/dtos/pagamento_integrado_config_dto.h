#pragma once

#include <QString>

// This device's identity towards the payment hub: the name the POS apps show and a random
// serial made once.
struct PagamentoIntegradoConfigDto {
    QString id;
    QString nomeDispositivo;
    QString serialDispositivo;
};
