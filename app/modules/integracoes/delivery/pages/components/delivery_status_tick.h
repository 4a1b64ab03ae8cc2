#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <memory>

class AppTimer;
class VendaDeliveryStore;

// One one-second timer for every status label on screen, however many orders are listed: on
// each tick it writes each followed order's elapsed time into its delivery data
// (`timeDisplay`), leaving out finished orders and those the marketplace cancelled. Writing
// the text it already holds notifies nobody, so a label redraws only when its text moves.
// Runs on the application's clock, and only while it follows some order.
class DeliveryStatusTick : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 1000;

    explicit DeliveryStatusTick(QObject* parent = nullptr);

    // The orders `fonte` shows (a list, a view), in place of those it gave before; their texts
    // are written at once. `fonte` stops being followed when it is destroyed.
    void acompanhar(const QObject* fonte, QList<std::shared_ptr<VendaDeliveryStore>> pedidos);
    void largar(const QObject* fonte);
    bool ativo() const;

    // One tick.
    void atualizar();
    static void atualizar(VendaDeliveryStore& delivery, const QDateTime& agora);

private:
    void avaliarTimer();

    AppTimer* timer_;
    QHash<const QObject*, QList<std::shared_ptr<VendaDeliveryStore>>> fontes_;
};
