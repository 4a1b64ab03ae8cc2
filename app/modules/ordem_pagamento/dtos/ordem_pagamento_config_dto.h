#pragma once

#include "app/shared/dtos/i_base_dto.h"

// The payment-order settings (the single live row of config_ordem_pagamento): the company's
// number at the payment-order service.
class OrdemPagamentoConfigDto : public IBaseDto {
public:
    int idEmpresa = 0;
};
