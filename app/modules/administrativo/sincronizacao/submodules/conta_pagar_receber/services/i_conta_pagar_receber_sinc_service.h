#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"

// The receivables' and payables' exchange with the centralised base (end point
// "contaPagarReceber"). A sale's accounts travel inside the sale.
class IContaPagarReceberSincService : public IRecordSincService<ContaPagarReceberDto> {
public:
    // How many accounts without a sale the centralised base holds.
    virtual qint64 getCountSemVenda() = 0;
};
