#pragma once

#include <QtGlobal>

// Keeps the display awake while the counter runs, when the device settings ask for it.
class WakelockPlugin {
public:
    virtual ~WakelockPlugin() = default;

    // Takes or releases the lock; throws when the platform refuses it.
    virtual void toggle(bool enable) = 0;
    // The lock is held.
    virtual bool enabled() const = 0;

    // The adapter of this platform, made at first use and kept for the life of the process.
    static WakelockPlugin& instance();
};

// The lock is an idle inhibitor held by systemd-inhibit. Its inner command waits on this
// process, so the lock goes with the application even when it ends abruptly.
class WakelockPluginLinux : public WakelockPlugin {
public:
    ~WakelockPluginLinux() override;
    void toggle(bool enable) override;
    bool enabled() const override { return inhibitorPid_ > 0; }

private:
    qint64 inhibitorPid_ = 0;
};
