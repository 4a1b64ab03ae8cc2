/*
 * Creates the shared link on first use and picks its platform layer lazily, so a replacement set
 * beforehand keeps the Qt one from being built.
 */
#include "pkg_printer_plugin/bluetooth/bluetooth_instance.h"

#include "pkg_printer_plugin/bluetooth/qt_bluetooth_serial.h"

BluetoothInstance& BluetoothInstance::getInstance() {
    static BluetoothInstance instance;
    return instance;
}

IBluetoothSerial& BluetoothInstance::plataforma() {
    if (!plataforma_) plataforma_ = std::make_shared<QtBluetoothSerial>();
    return *plataforma_;
}

void BluetoothInstance::setPlataforma(std::shared_ptr<IBluetoothSerial> plataforma) {
    // Dropped first, while the platform that made it is still held.
    connection.reset();
    device.clear();
    address.clear();
    state = EstadoAdaptadorBluetooth::UNKNOWN;
    plataforma_ = std::move(plataforma);
}
