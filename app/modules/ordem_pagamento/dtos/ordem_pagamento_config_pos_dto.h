#pragma once

#include <QString>

#include "app/shared/dtos/base_dto_fields.h"

// A POS linked for payment orders (a row of config_ordem_pagamento_pos).
struct OrdemPagamentoConfigPosDto {
    BaseDtoFields base;
    // The POS's number at the payment-order service.
    int idPos = 0;
    QString nome;
    QString serial;
};
