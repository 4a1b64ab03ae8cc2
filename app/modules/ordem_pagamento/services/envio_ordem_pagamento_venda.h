#pragma once

#include <optional>

#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class IVendaService;

namespace EnvioOrdemPagamentoVenda {

// The order sent and the sale saved with it.
struct Enviada {
    VendaDto venda;
    VendaOrdemPagamentoDto ordem;
};

// The operator's message when the service's answer to a send never came (late, cut) or had no
// order number: the order may be waiting on the POS, and the retry asks the service about it.
inline const QString kEnvioNaoConfirmado = QStringLiteral(
    "O serviço de ordens de pagamento não confirmou o envio da ordem ao POS. Tente novamente: a ordem enviada será "
    "conferida com o serviço, sem enviar outra.");

// Sends the order of a bill's sale to `pos` and saves the sale with the order pending. The
// order is recorded on the sale, pending without a number, before it is sent, under the
// record's id as its key at the service; the number the service answers is saved then. An
// answer that never came or had no number leaves the record for the retry (kEnvioNaoConfirmado),
// which sends the order under the same key: the service answers the order it already made, or
// makes it now, and the record takes its number. A send the service refused leaves the record
// cancelled. A sale that already holds a confirmed pending order sends no second one (none is
// answered), so a retry after a failed save of the bill never leaves two orders of one bill on
// a POS. When the sale cannot be saved after a confirmed send, that order is withdrawn at the
// service before the failure goes on; one the service would not withdraw is logged and named in
// the failure's message, for the operator to cancel on the POS. Blocking: the service takes up
// to its 15 s.
std::optional<Enviada> enviar(const IOrdemPagamentoApiService& api, IVendaService& vendas, VendaDto venda,
                              const OrdemPagamentoConfigPosDto& pos);

// The number at the service of the sale's order `registro`, so it can be followed or withdrawn.
// One still unconfirmed (kNumeroNaoConfirmado) is sent again under its key to the POS it went to,
// as `enviar`'s retry does: the service answers the order it made then, or makes it now. None
// when nothing can wait on a POS for it: that POS is no longer linked (`terminais`), or the
// service refused the send. An answer that again never came fails with kEnvioNaoConfirmado.
// Blocking, as `enviar`.
std::optional<int> numeroNoServico(const IOrdemPagamentoApiService& api, const IOrdemPagamentoConfigPosService* terminais,
                                   const VendaDto& venda, const VendaOrdemPagamentoDto& registro);

}  // namespace EnvioOrdemPagamentoVenda
