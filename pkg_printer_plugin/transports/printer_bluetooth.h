#pragma once

#include "pkg_printer_plugin/bluetooth/i_bluetooth_serial.h"
#include "pkg_printer_plugin/i_printer_plugin.h"

// The Bluetooth serial printer, through the process's one link (BluetoothInstance): a print
// to the address already linked reuses the connection, one to another address replaces it.
class PrinterBluetooth : public IPrinterPlugin {
public:
    void print(const PrintParams& params) override;
    // The paired devices, "Nome não encontrado" for one without a name.
    QList<PrinterDevice> getPrintersDevices() override;

    void connect(const PrintParams& params);
    // Reads the adapter's state and asks for it to be switched on when it is off.
    void enable();
    // Closes the link; the address and adapter state stay noted.
    void disconnect();
    QList<BluetoothDispositivo> getBoundedDevices();
};
