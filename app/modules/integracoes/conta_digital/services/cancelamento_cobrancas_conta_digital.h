#pragma once

#include <QObject>
#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/pdv/submodules/venda/stores/venda_pagamento_store.h"

class IContaDigitalService;

// The digital-account charges of a sale's payments given back, the same at the counter and on
// the delivery board: without settings or token "Configuração da Conta Digital não encontrada
// ou token inválido." before anything leaves; each payment with an active charge is marked
// cancelled as soon as its own charge was, so a retry after a failure in the middle gives back
// only the rest, and each one given back is reported as a usage event ("Parcela  1/2").
// Runs on a worker; the payments belong to `dono`'s thread and are touched only there.
namespace CancelamentoCobrancasContaDigital {
void cancelar(IContaDigitalService* servico, const std::optional<ContaDigitalConfigDto>& config,
              const FormasPagamentoStores& pagamentos, QObject* dono);
}
