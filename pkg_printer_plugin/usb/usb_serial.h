#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "pkg_printer_plugin/usb/communication_handler.h"

// One USB printer link, made for one print or one listing; no device stays open between
// operations. Failures are UsbSerialException.
class UsbSerial {
public:
    // Notes the write mode and the device path and checks that the device opens; answers
    // whether a second open succeeds too.
    bool connect(bool fastWrite, const QString& port);
    // Opens the device, writes every byte (in one call or one call per byte) and closes it.
    void write(const QByteArray& bytes);
    bool disconnect();
    // Opens the device and leaves it open; whether it opened.
    bool checkConnection();
    // Opens and closes the device; whether it opened.
    bool isConnected();

    // The device paths of the machine's USB printers.
    static QStringList getUsbPrinters();

    const QString& port() const { return port_; }
    bool fastWrite() const { return fastWrite_; }

private:
    CommunicationHandler handler_;
    QString port_;
    bool fastWrite_ = true;
};
