#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"

class IPagamentoHub;
class StatusCancelamentoTransacaoPos;
class StepStore;

// The POS step of a sale's deletion, the same at the counter and on the delivery board: each
// transaction of the payments' copies is reversed on the POS app that made it, one after the
// other, its instalment shown in the step's status, its cancellation time written into its copy.
// A transaction of a POS built into the device, or of an app no longer linked, cannot be
// reversed from here and fails the step. Runs on the step's worker.
struct CancelamentoTransacoesPos {
    // The linked POS app with that id, none when it is no longer linked.
    std::function<std::optional<PagamentoIntegradoPOSDto>(const QString& id)> aplicativo;
    std::function<std::shared_ptr<IPagamentoHub>()> novoHub;
    // Where the hub's connection lives: the user-interface thread's object that asks.
    QObject* dono = nullptr;
    // After each reversal (the counter prints its receipt); none does nothing.
    std::function<void(const VendaFormaPagamentoDto& cancelado, StepStore& step)> aposCancelar;

    // Any failure of one transaction ends the step with "Não foi possível cancelar a transação."
    // and, on the next line, its reason; the copies keep the reversals made before it.
    void cancelar(QList<VendaFormaPagamentoDto>& copias, EnumTipoVenda tipoVenda, StatusCancelamentoTransacaoPos& status,
                  StepStore& step) const;
};
