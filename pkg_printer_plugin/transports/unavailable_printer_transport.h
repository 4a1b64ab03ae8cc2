#pragma once

#include "pkg_printer_plugin/i_printer_plugin.h"

// What a transport does until its driver is written: it finds no printer and refuses to
// print with a message the operator can act on, so nothing is reported as printed.
class UnavailablePrinterTransport : public IPrinterPlugin {
public:
    void print(const PrintParams& params) override;
    QList<PrinterDevice> getPrintersDevices() override { return {}; }
};
