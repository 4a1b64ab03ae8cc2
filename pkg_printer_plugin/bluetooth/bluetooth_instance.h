#pragma once

#include <QMutex>
#include <QString>
#include <memory>

#include "pkg_printer_plugin/bluetooth/i_bluetooth_serial.h"

// The process's one Bluetooth printer link, kept open between prints to the same address.
// Prints reach it one at a time through `mutex`.
class BluetoothInstance {
public:
    static BluetoothInstance& getInstance();

    // The platform link in use; Qt Bluetooth unless a test put another in its place, which
    // also forgets any open connection.
    IBluetoothSerial& plataforma();
    void setPlataforma(std::shared_ptr<IBluetoothSerial> plataforma);

    bool isConnected() const { return connection && connection->isConnected(); }

    int state = EstadoAdaptadorBluetooth::UNKNOWN;
    std::unique_ptr<IBluetoothConexao> connection;
    // The address of the connected device; empty when none.
    QString device;
    // The connection text of the last successful connect.
    QString address;
    QMutex mutex;

private:
    BluetoothInstance() = default;
    std::shared_ptr<IBluetoothSerial> plataforma_;
};
