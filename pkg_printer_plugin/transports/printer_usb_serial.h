#pragma once

#include <functional>

#include "pkg_printer_plugin/i_printer_plugin.h"

// The USB printer, opened as a device file for each print. Its writes block the calling
// thread, so the print dispatch runs it on a worker of its own and bounds it in time.
class PrinterUsbSerial : public IPrinterPlugin {
public:
    // Where the device paths of the USB printers come from; the machine's by default.
    using Listagem = std::function<QStringList()>;

    explicit PrinterUsbSerial(Listagem listagem = {});

    void print(const PrintParams& params) override;
    // One "Impressora USB" per printer: of paths that share the part before the first "{"
    // (one printer seen through several interfaces), the first.
    QList<PrinterDevice> getPrintersDevices() override;

private:
    Listagem listagem_;
};
