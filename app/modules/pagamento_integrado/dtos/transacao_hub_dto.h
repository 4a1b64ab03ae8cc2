#pragma once

#include <QString>
#include <optional>

#include "pkg_pos/src/pos_enums.h"

// The transaction a POS app answered through the payment hub.
struct TransacaoHubDto {
    // The serial of the counter that asked for the charge.
    QString serialCliente;
    // The id of the payment the charge was for.
    QString codigoExterno;
    QString idTransacao;
    QString codigoAutorizacao;
    QString nsuTransacao;
    QString bandeira;
    QString serialDispositivo;
    int parcelas = 1;
    double valor = 0;
    std::optional<EnumModeloPOS> modeloPos;
};
