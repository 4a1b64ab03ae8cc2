#include "pkg_printer_plugin/transports/printer_usb_serial.h"

#include <QSet>

#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_printer_plugin/exceptions/usb_serial_exception.h"
#include "pkg_printer_plugin/usb/usb_serial.h"

PrinterUsbSerial::PrinterUsbSerial(Listagem listagem)
    : listagem_(listagem ? std::move(listagem) : Listagem(&UsbSerial::getUsbPrinters)) {}

void PrinterUsbSerial::print(const PrintParams& params) {
    UsbSerial usb;
    try {
        usb.connect(params.fastWrite, params.connection);
        usb.write(params.bytes);
    } catch (const UsbSerialException& error) {
        usb.disconnect();
        throw PrinterException(error.message());
    } catch (...) {
        usb.disconnect();
        throw;
    }
    usb.disconnect();
}

QList<PrinterDevice> PrinterUsbSerial::getPrintersDevices() {
    QList<PrinterDevice> devices;
    QSet<QString> vistos;
    for (const QString& path : listagem_()) {
        const QString prefixo = path.section(u'{', 0, 0);
        if (vistos.contains(prefixo)) continue;
        vistos.insert(prefixo);
        devices.append({QStringLiteral("Impressora USB"), path, EnumPrinterType::usbSerial});
    }
    return devices;
}
