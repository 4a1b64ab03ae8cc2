/*
 * Keeps one list of orders per source object and rewrites their elapsed-time texts on each timer
 * tick. Adding or dropping a source ends in `avaliarTimer`, which starts or stops the timer by
 * whether some list still holds an order.
 */
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"

#include "app/modules/pdv/submodules/venda/stores/venda_delivery_store.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/clock.h"

DeliveryStatusTick::DeliveryStatusTick(QObject* parent) : QObject(parent), timer_(new AppTimer(this)) {
    timer_->setInterval(kIntervaloMs);
    connect(timer_, &AppTimer::timeout, this, [this] { atualizar(); });
}

void DeliveryStatusTick::acompanhar(const QObject* fonte, QList<std::shared_ptr<VendaDeliveryStore>> pedidos) {
    // A source already in the hash keeps the connection it has; connecting again on each new list
    // would pile them up.
    if (!fontes_.contains(fonte))
        connect(fonte, &QObject::destroyed, this, [this, fonte] { largar(fonte); });
    const QDateTime agora = Clock::current().now();
    for (const auto& delivery : std::as_const(pedidos))
        if (delivery) atualizar(*delivery, agora);
    fontes_.insert(fonte, std::move(pedidos));
    avaliarTimer();
}

void DeliveryStatusTick::largar(const QObject* fonte) {
    if (fontes_.remove(fonte) == 0) return;
    // The source may live on after being released, and following it again would otherwise add a
    // second connection.
    disconnect(fonte, &QObject::destroyed, this, nullptr);
    avaliarTimer();
}

bool DeliveryStatusTick::ativo() const { return timer_->isActive(); }

void DeliveryStatusTick::atualizar() {
    const QDateTime agora = Clock::current().now();
    for (const auto& pedidos : std::as_const(fontes_))
        for (const auto& delivery : pedidos)
            if (delivery) atualizar(*delivery, agora);
}

void DeliveryStatusTick::atualizar(VendaDeliveryStore& delivery, const QDateTime& agora) {
    if (delivery.statusEmFinalizado()) return;
    // The text stays as it was last written, so a cancelled order stops counting.
    if (delivery.iFood() && delivery.iFood()->canceladoPeloIFood()) return;
    delivery.setTimeDisplay(delivery.formatElapsed(agora));
}

void DeliveryStatusTick::avaliarTimer() {
    bool algum = false;
    for (const auto& pedidos : std::as_const(fontes_)) algum = algum || !pedidos.isEmpty();
    if (algum && !timer_->isActive()) timer_->start();
    if (!algum) timer_->stop();
}
