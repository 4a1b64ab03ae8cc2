#pragma once

#include <QByteArray>
#include <QString>

// One print request: the bytes go to the printer unchanged.
struct PrintParams {
    QString connection;  // Bluetooth address, USB device path or "host:port"; null when missing
    QByteArray bytes;
    bool fastWrite = false;  // USB only: one write call for the whole array
};
