#pragma once

#include "pkg_printer_plugin/bluetooth/i_bluetooth_serial.h"

class QBluetoothSocket;

// The Bluetooth serial link over Qt Bluetooth (RFCOMM, the serial-port profile). Qt's sockets
// live on the application's thread and are driven by its event loop; a print waits for them
// from its worker. A machine without an adapter has no Bluetooth.
class QtBluetoothSerial : public IBluetoothSerial {
public:
    int state() override;
    void requestEnable() override;
    QList<BluetoothDispositivo> bondedDevices() override;
    std::unique_ptr<IBluetoothConexao> connect(const QString& address) override;

    // The link over a socket made on the application's thread; closing it, from any thread,
    // deletes the socket there.
    static std::unique_ptr<IBluetoothConexao> conexao(QBluetoothSocket* socket);
};
