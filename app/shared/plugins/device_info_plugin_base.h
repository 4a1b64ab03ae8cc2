#pragma once

#include <QString>

// Tells the rest of the system which computer it runs on and which version of the
// application is running. One implementation per platform; the plug-in manager hands out
// the instance of this platform.
class DeviceInfoPluginBase {
public:
    virtual ~DeviceInfoPluginBase() = default;

    // The hardware identity of the computer: it marks this installation's rows and settings,
    // so it must stay the same across runs.
    virtual QString serial() = 0;
    // One line: board maker, board product, processor and memory.
    virtual QString device() = 0;
    // The same text as device().
    virtual QString model() = 0;
    // The computer's maker.
    virtual QString manufacturer() = 0;
    // "major.minor.patch" of the running application; empty when it cannot be told.
    virtual QString appVersion() = 0;

    // The adapter of this platform, made at first use and kept for the life of the process.
    static DeviceInfoPluginBase& instance();
};
