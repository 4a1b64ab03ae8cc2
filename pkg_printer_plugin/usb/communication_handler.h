#pragma once

#include <QByteArray>
#include <QString>

// The open device file of one USB printer (a /dev/usb/lp* node, or any character device or
// tty). The printer is opened for writing only and locked exclusively, so a second print to
// the same printer, from this process or another, finds it busy instead of mixing jobs.
class CommunicationHandler {
public:
    CommunicationHandler() = default;
    ~CommunicationHandler() { closeConnection(); }
    CommunicationHandler(const CommunicationHandler&) = delete;
    CommunicationHandler& operator=(const CommunicationHandler&) = delete;

    // Opens the device; false when it does not exist, is refused, is locked by another job or
    // is no character device (a mistyped path to a document or folder is never written to).
    bool openConnection(const QString& port);
    // The last open failed because the path names no device: missing, or not a character device.
    bool naoEhDispositivo() const { return naoEhDispositivo_; }
    void closeConnection();
    bool isOpen() const { return handle_ >= 0; }
    // Opens and closes at once: whether the device opens now.
    bool checkConnection(const QString& port);

    // Writes every byte in one call (fast) or one call per byte; true only when the device took
    // them all. A refused write or one that takes nothing fails.
    bool fasterSendData(const QByteArray& bytes);
    bool sendData(const QByteArray& bytes);

private:
    // Raises DTR on a serial line and makes a tty pass the bytes untouched (no newline
    // translation); a printer node ignores both.
    void deviceControl();
    bool writeAll(const char* data, qsizetype size);

    int handle_ = -1;
    bool naoEhDispositivo_ = false;
};
