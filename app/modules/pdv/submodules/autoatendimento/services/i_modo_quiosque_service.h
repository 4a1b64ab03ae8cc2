#pragma once

// Pins the screen for the self-service kiosk and releases it when the kiosk ends.
class IModoQuiosqueService {
public:
    virtual ~IModoQuiosqueService() = default;
    // Whether the platform pinned the screen.
    virtual bool fixarTela() = 0;
    virtual void liberarTela() = 0;
};
