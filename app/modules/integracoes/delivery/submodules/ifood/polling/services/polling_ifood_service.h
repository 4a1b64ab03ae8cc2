#pragma once

#include "app/shared/polling/polling.h"

// The marketplace's order-event poller, one for the life of the process, every 30 seconds on
// the device the marketplace settings name. Its pass, reading the order events, comes with
// the marketplace integration; until then the centralised base's settings only move its
// running state.
class PollingIFoodService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;

    explicit PollingIFoodService(QObject* parent = nullptr) : Polling(parent, kIntervaloMs) {}

    bool stopped() const { return !running(); }

protected:
    void process() override {}
};
