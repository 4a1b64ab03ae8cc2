#pragma once

#include <optional>

#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class IVendaService;

namespace EnvioOrdemPagamentoVenda {

// The order sent and the sale saved with it.
struct Enviada {
    VendaDto venda;
    VendaOrdemPagamentoDto ordem;
};

// Sends the order of a bill's sale to `pos` and saves the sale with the order pending. A sale
// that already holds a pending order sends no second one (none is answered), so a retry after
// a failed save of the bill never leaves two orders of one bill on a POS. When the sale cannot
// be saved, the order just sent is withdrawn at the service before the failure goes on: an
// unrecorded order would wait on the POS unseen. Blocking: the service takes up to its 15 s.
std::optional<Enviada> enviar(const IOrdemPagamentoApiService& api, IVendaService& vendas, VendaDto venda,
                              const OrdemPagamentoConfigPosDto& pos);

}  // namespace EnvioOrdemPagamentoVenda
