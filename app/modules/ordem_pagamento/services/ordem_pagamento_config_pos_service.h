#pragma once

#include "app/modules/ordem_pagamento/api/ordem_pagamento_api.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"

// The POS terminals linked for payment orders: this device's rows, and the link and unlink at
// the payment-order service. The service calls block (up to its 15 s): run them off the
// user-interface thread.
class OrdemPagamentoConfigPosService : public IOrdemPagamentoConfigPosService {
public:
    explicit OrdemPagamentoConfigPosService(OrdemPagamentoApi api);

    std::optional<OrdemPagamentoConfigPosDto> getBySerial(const QString& serial) const override;
    QList<OrdemPagamentoConfigPosDto> getAll() const override;

    // Links the POS of `codigoVinculacao` at the service and stores it under the name the
    // service gave it. A POS already linked here is refused with "Este POS já foi cadastrado."
    // after the service's link, storing nothing; the service's failures pass unchanged.
    OrdemPagamentoConfigPosDto vincular(const QString& codigoVinculacao) const;
    // Unlinks the POS at the service and then here; a failing service call keeps the row.
    void desvincular(const OrdemPagamentoConfigPosDto& pos) const;
    OrdemPagamentoConfigPosDto saveOrUpdate(const OrdemPagamentoConfigPosDto& pos) const;

private:
    OrdemPagamentoApi api_;
};
