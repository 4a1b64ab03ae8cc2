#pragma once

#include <QByteArray>
#include <QString>

#include "pkg_balanca_checkout/balanca_config.h"

// One serial port by name, not yet open. Reads and writes never block; the waits between them
// are the caller's, on its own clock.
class IDispositivoSerial {
public:
    virtual ~IDispositivoSerial() = default;

    virtual const QString& nome() const = 0;
    virtual bool isOpen() const = 0;
    virtual bool openReadWrite() = 0;
    // True at once when already open; else whether it opens. Never fails.
    bool portaDisponivel();
    // Sets speed, data bits, parity and stop bits and drops whatever was pending on the line.
    virtual void configPort(int baudRate, int bits, EnumParity parity, EnumStopBits stopBits) = 0;
    virtual void write(const QByteArray& bytes) = 0;
    virtual int bytesAvailable() = 0;
    // Exactly the bytes waiting at this moment.
    virtual QByteArray read() = 0;
    // Drops both the input and the output queue.
    virtual void flush() = 0;
    virtual bool close() = 0;
    // When open: flush, then close. Never fails, so it can run on every path.
    void portCloseAndDispose();
};
