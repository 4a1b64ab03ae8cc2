#pragma once

#include <QString>

class VendaDeliveryStore;

// The channel line of a marketplace or catalogue order: the channel ("iFood" or "Catálogo
// Online"), "Código " and the order's code, and a scheduled marketplace order's window, joined
// by " | ".
namespace DeliveryPedidoInformacoesAuxiliares {
QString texto(const VendaDeliveryStore& delivery);
}
