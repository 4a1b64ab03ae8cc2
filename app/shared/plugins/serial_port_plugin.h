#pragma once

#include <QStringList>

// The serial-port adapter of the scales and counter devices. The devices' own module fills it
// in; until then it only lists the ports the system offers.
class SerialPortPlugin {
public:
    virtual ~SerialPortPlugin() = default;
    virtual QStringList availablePorts() = 0;

    // The adapter of this platform, made at first use and kept for the life of the process.
    static SerialPortPlugin& instance();
};
