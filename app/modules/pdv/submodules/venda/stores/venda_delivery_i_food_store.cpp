/*
 * Keeps the marketplace record whole and hands it back as edited by the setters, after checking
 * that it identifies an order.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_i_food_store.h"

#include <stdexcept>

VendaDeliveryIFoodStore::VendaDeliveryIFoodStore(const VendaDeliveryIFood& record) : record_(record) {}

QString VendaDeliveryIFoodStore::agendamentoDisplayCompleto() const {
    return VendaDeliveryIFoodLabels::agendamentoDisplayCompleto(record_.agendado, record_.dataHoraInicioAgendamento,
                                                                record_.dataHoraFinalAgendamento);
}

VendaDeliveryIFood VendaDeliveryIFoodStore::toDto() const {
    // Checked only on the way out: the constructor accepts a record without them.
    if (record_.id.isNull() || record_.codigo.isNull())
        throw std::logic_error("VendaDeliveryIFoodStore.toDto: pedido do marketplace sem id ou codigo");
    return record_;
}
