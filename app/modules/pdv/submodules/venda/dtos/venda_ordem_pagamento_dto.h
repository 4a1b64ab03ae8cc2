#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_status_ordem_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"

// A payment order the sale sent to a POS through the payment-order service (table
// venda_ordem_pagamento). Every record has an id and a creation time from birth.
class VendaOrdemPagamentoDto : public IChildBaseDto {
public:
    VendaOrdemPagamentoDto(std::optional<BaseDtoFields> base, qint64 idOrdemPagamento, QString idVenda,
                           EnumStatusOrdemPagamento status, QString nomePOS);

    // Recorded before the order is sent: until the service confirms it, its number is this, and
    // the order is settled by asking the service again under the record's id.
    static constexpr qint64 kNumeroNaoConfirmado = 0;

    // The order's number at the payment-order service.
    qint64 idOrdemPagamento;
    QString idVenda;
    EnumStatusOrdemPagamento status;
    QString nomePOS;

    void setParentId(const QString& id) override { idVenda = id; }
};
