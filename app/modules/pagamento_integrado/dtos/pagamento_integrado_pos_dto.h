#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <optional>

#include "pkg_pos/src/pos_enums.h"

// A POS app linked to this counter through the payment hub (a row of
// config_pagamento_integrado_pos).
struct PagamentoIntegradoPOSDto {
    QString id;
    QString nome;
    QString serial;
    std::optional<EnumModeloPOS> modelo;
    bool possuiPix = false;
    // Read rows are live; a record unlinked in memory carries its time.
    QDateTime dataHoraDeletado{};

    bool isDeleted() const { return dataHoraDeletado.isValid(); }
};

// The POS picker answers its choice in a route's value.
Q_DECLARE_METATYPE(PagamentoIntegradoPOSDto)
