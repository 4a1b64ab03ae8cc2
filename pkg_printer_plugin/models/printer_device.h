#pragma once

#include <QString>

#include "pkg_printer_plugin/enums/enum_printer_type.h"

// A printer a transport found: the Bluetooth address, the USB device path or the network
// host and port goes in `address`, by the connection type.
struct PrinterDevice {
    QString name;
    QString address;
    EnumPrinterType type = EnumPrinterType::network;

    bool operator==(const PrinterDevice&) const = default;
};
