/*
 * Picks the transport class for a connection type and returns a new one owned by the caller.
 */
#include "pkg_printer_plugin/i_printer_plugin.h"

#include "pkg_printer_plugin/transports/printer_bluetooth.h"
#include "pkg_printer_plugin/transports/printer_network.h"
#include "pkg_printer_plugin/transports/printer_usb_serial.h"
#include "pkg_utils/exceptions/app_exception.h"

std::unique_ptr<IPrinterPlugin> IPrinterPlugin::getPrinter(EnumPrinterType type) {
    switch (type) {
        case EnumPrinterType::bluetooth:
            return std::make_unique<PrinterBluetooth>();
        case EnumPrinterType::usbSerial:
            return std::make_unique<PrinterUsbSerial>();
        case EnumPrinterType::network:
            return std::make_unique<PrinterNetwork>();
        // sdk leaves the switch here; with no default case, a cast value outside the enum such as
        // 4 also ends at the throw.
        case EnumPrinterType::sdk:
            break;
    }
    throw AppException(QStringLiteral("Para o tipo SDK, utilize o pkg_pos."));
}
