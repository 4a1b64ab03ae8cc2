#pragma once

#include "app/shared/polling/polling.h"

// The online catalogue's new-order poller, one for the life of the process, every 30 seconds
// on the device the catalogue settings name. Its pass, the import of new orders, comes with
// that import; until then the centralised base's settings only move its running state.
class PollingCatalogoOnlineService : public Polling {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 30000;

    explicit PollingCatalogoOnlineService(QObject* parent = nullptr) : Polling(parent, kIntervaloMs) {}

    bool stopped() const { return !running(); }

protected:
    void process() override {}
};
