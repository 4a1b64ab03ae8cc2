#pragma once

#include <memory>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/conta_pagar_receber/dtos/recebimento_pagamento_dto.h"

// One row of the receivables report: the receivable, its live receipt (none while it is open)
// and its customer with exactly one address, the main one (every field empty without one). A
// receivable whose customer is missing or nameless has a customer with an empty name. The rows
// of one customer share its record; the repository never leaves it null.
struct ContasReceberDto {
    ContaPagarReceberDto contaPagarReceber;
    std::optional<RecebimentoPagamentoDto> recebimentoPagamento;
    std::shared_ptr<const ClienteDto> cliente;
};
