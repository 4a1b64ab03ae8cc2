#pragma once

#include <QString>

// This device's identity towards the payment hub (the live row of config_pagamento_integrado):
// the name the POS apps show and a serial made once and never changed.
struct PagamentoIntegradoConfigDto {
    QString id;
    QString nomeDispositivo;
    QString serialDispositivo;
};
