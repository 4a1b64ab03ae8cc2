#pragma once

#include <QString>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_forma_pagamento_entrega.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_momento_cobranca.h"

// What the driver collects on delivery.
struct VendaDeliveryPagamento {
    std::optional<EnumDeliveryMomentoCobranca> momentoCobranca;
    std::optional<EnumDeliveryFormaPagamentoEntrega> formaPagamentoEntrega;
    // Change the driver must bring; 0 when none.
    double troco = 0;
    QString bandeiraCartao;
};
