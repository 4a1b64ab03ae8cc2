#pragma once

#include <vector>

#include "app/shared/plugins/wakelock_plugin.h"

// The screen lock as a test sees it: every switch asked for, in order, and the state it left.
class WakelockPluginFake : public WakelockPlugin {
public:
    explicit WakelockPluginFake(bool ligado = false) : ligado_(ligado) {}

    void toggle(bool enable) override {
        pedidos.push_back(enable);
        ligado_ = enable;
    }
    bool enabled() const override { return ligado_; }

    std::vector<bool> pedidos;

private:
    bool ligado_;
};
