#pragma once

#include "app/shared/polling/polling.h"

// The driver app's order poller, one for the life of the process, every 30 seconds on the
// device the driver-app settings name. Its pass, reading the drivers' orders, comes with the
// driver-app integration; until then the centralised base's settings only move its running
// state.
class PollingRovixService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;

    explicit PollingRovixService(QObject* parent = nullptr) : Polling(parent, kIntervaloMs) {}

    bool stopped() const { return !running(); }

protected:
    void process() override {}
};
