#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/services/i_ordem_pagamento_config_pos_sinc_service.h"
#include "app/modules/ordem_pagamento/api/ordem_pagamento_api.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"

// The POS terminals linked for payment orders: this device's rows, and the link and unlink at
// the payment-order service. While the centralised base is active a link, a rename and an
// unlink reach it before this device stores them, and the row keeps what it answered. The
// service calls block (up to its 15 s): run them off the user-interface thread.
class OrdemPagamentoConfigPosService
    : public WriteThroughService<OrdemPagamentoConfigPosDto, OrdemPagamentoConfigPosRepositoryLocal, BaseService,
                                 IOrdemPagamentoConfigPosSincService>,
      public IOrdemPagamentoConfigPosService {
public:
    // The sync service is needed only while the centralised base is active.
    explicit OrdemPagamentoConfigPosService(
        OrdemPagamentoApi api, std::shared_ptr<IOrdemPagamentoConfigPosSincService> sinc = nullptr,
        std::shared_ptr<OrdemPagamentoConfigPosRepositoryLocal> repository =
            std::make_shared<OrdemPagamentoConfigPosRepositoryLocal>());

    std::optional<OrdemPagamentoConfigPosDto> getBySerial(const QString& serial) const override;
    QList<OrdemPagamentoConfigPosDto> getAll() const override;

    // Links the POS of `codigoVinculacao` at the service and stores it under the name the
    // service gave it. A POS already linked here is refused with "Este POS já foi cadastrado."
    // after the service's link, storing nothing; the service's failures pass unchanged. A link
    // the centralised base or this device then refuses to store is undone at the service; when
    // the undo fails too, the operator is told the POS is still linked there.
    OrdemPagamentoConfigPosDto vincular(const QString& codigoVinculacao);
    // Unlinks the POS at the service and then here; a failing service call keeps the row.
    void desvincular(const OrdemPagamentoConfigPosDto& pos);

private:
    OrdemPagamentoApi api_;
};
