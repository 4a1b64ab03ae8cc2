#pragma once

#include <QTypeInfo>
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

// Every member moves as its bytes (texts, times, plain values, a shared pointer, no pointer into
// the row itself), so a list of tens of thousands of rows grows without moving each row it holds.
Q_DECLARE_TYPEINFO(ContasReceberDto, Q_RELOCATABLE_TYPE);
