#pragma once

#include <QList>
#include <memory>

#include "pkg_printer_plugin/enums/enum_printer_type.h"
#include "pkg_printer_plugin/models/print_params.h"
#include "pkg_printer_plugin/models/printer_device.h"

// A printer transport: moves finished bytes to a printer and lists the printers it can reach.
// Synchronous; callers run it on a worker thread.
class IPrinterPlugin {
public:
    virtual ~IPrinterPlugin() = default;

    virtual void print(const PrintParams& params) = 0;
    virtual QList<PrinterDevice> getPrintersDevices() = 0;

    // A new transport for the connection type. Printers reached through a payment terminal's
    // SDK are driven by the POS package, so `sdk` (and any unknown value) is refused.
    static std::unique_ptr<IPrinterPlugin> getPrinter(EnumPrinterType type);
};
