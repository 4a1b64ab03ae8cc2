#include "pkg_printer_plugin/usb/usb_serial.h"

#include <QDir>

#include "pkg_printer_plugin/exceptions/printer_exception.h"
#include "pkg_printer_plugin/exceptions/usb_serial_exception.h"
#include "pkg_printer_plugin/usb/usb_log.h"

namespace usb_serial_impl {

const QString& portaNaoInformada() {
    static const QString texto = QStringLiteral("A porta serial não foi informada.");
    return texto;
}
const QString& conexaoNaoIniciada() {
    static const QString texto = QStringLiteral("A conexão serial não foi iniciada.");
    return texto;
}

}  // namespace usb_serial_impl

bool UsbSerial::connect(bool fastWrite, const QString& port) {
    using namespace usb_serial_impl;
    fastWrite_ = fastWrite;
    if (!port.isEmpty()) port_ = port;
    if (port_.isEmpty()) throw UsbSerialException(portaNaoInformada());
    qCDebug(usbPrinterLog) << "connecting to" << port_;
    if (!handler_.openConnection(port_)) {
        if (handler_.naoEhDispositivo()) throw PrinterCommunicationErrorException();
        throw UsbSerialException(conexaoNaoIniciada());
    }
    handler_.closeConnection();
    return isConnected();
}

void UsbSerial::write(const QByteArray& bytes) {
    using namespace usb_serial_impl;
    if (port_.isEmpty()) throw UsbSerialException(portaNaoInformada());
    if (!checkConnection()) throw UsbSerialException(conexaoNaoIniciada());
    const bool enviado = fastWrite_ ? handler_.fasterSendData(bytes) : handler_.sendData(bytes);
    handler_.closeConnection();
    // A device that refuses the bytes or takes only part of them has not printed the receipt.
    if (!enviado) throw PrinterCommunicationErrorException();
}

bool UsbSerial::disconnect() {
    handler_.closeConnection();
    return !handler_.isOpen();
}

bool UsbSerial::checkConnection() { return handler_.openConnection(port_); }

bool UsbSerial::isConnected() { return handler_.checkConnection(port_); }

QStringList UsbSerial::getUsbPrinters() {
    QStringList paths;
    const QDir usb(QStringLiteral("/dev/usb"));
    for (const QString& name : usb.entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name))
        paths.append(usb.filePath(name));
    return paths;
}
