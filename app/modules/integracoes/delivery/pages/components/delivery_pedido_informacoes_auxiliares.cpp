/*
 * Builds the channel line from the order's marketplace data when it has any, and otherwise from
 * its catalogue code.
 */
#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_informacoes_auxiliares.h"

#include <QStringList>

#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"

QString DeliveryPedidoInformacoesAuxiliares::texto(const VendaDeliveryStore& delivery) {
    const auto& iFood = delivery.iFood();
    QStringList entradas;
    entradas << (iFood ? QStringLiteral("iFood") : QStringLiteral("Catálogo Online"));
    entradas << QStringLiteral("Código ") + (iFood ? iFood->codigo() : delivery.codigoCatalogoOnline);
    // The schedule is added only when there is one, so the line has two or three parts and no
    // trailing separator.
    if (iFood && iFood->agendado()) entradas << iFood->agendamentoDisplay();
    return entradas.join(QStringLiteral(" | "));
}
