#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/enums/enum_aplicacao_cupom.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_i_food.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_pagamento.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_taxa_entrega.h"
#include "app/modules/pdv/submodules/venda/enums/enum_status_entrega_rovix.h"

// The delivery block of a delivery or kiosk sale, kept in the delivery columns of its venda
// row. Every part may be absent; a kiosk sale carries only tipoEntrega.
struct VendaDelivery {
    std::optional<EnumDeliveryTipoEntrega> tipoEntrega;
    std::optional<VendaDeliveryPagamento> pagamento;
    std::optional<EnumDeliveryPedidoStatus> status;
    QDateTime statusDataHora;
    std::optional<VendaDeliveryTaxaEntrega> taxaEntrega;
    std::optional<VendaDeliveryIFood> iFood;
    QString idPedidoAppEntregador;
    std::optional<EnumStatusEntregaRovix> statusRovix;
    QString idCatalogoOnline;
    QString codigoCatalogoOnline;
    QString idConfigCupomDesconto;
    QString codigoCupom;
    QString descricaoCupom;
    std::optional<bool> isDescontoPercentualCupom;
    std::optional<EnumAplicacaoCupom> tipoAplicacaoCupom;
    std::optional<double> valorDescontoAplicadoCupom;
};
