#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

#include "pkg_utils/exceptions/app_exception.h"

// Adapter states, in the platform's numbering.
namespace EstadoAdaptadorBluetooth {
constexpr int STATE_ON = 12;
constexpr int STATE_OFF = 10;
constexpr int UNKNOWN = -2;
}  // namespace EstadoAdaptadorBluetooth

// A failure the platform names by a code: "connect_error", "bluetooth_unavailable",
// "no_permissions" or another of its own.
class BluetoothPlatformException : public AppException {
public:
    BluetoothPlatformException(QString code, QString message = {})
        : AppException(std::move(message)), platformCode(std::move(code)) {}
    QString platformCode;
};

// The machine has no Bluetooth at all.
class BluetoothNaoSuportadoException : public AppException {
public:
    using AppException::AppException;
};

struct BluetoothDispositivo {
    QString nome;  // empty when the device has none
    QString endereco;
};

// An open serial (RFCOMM) connection to one device.
class IBluetoothConexao {
public:
    virtual ~IBluetoothConexao() = default;
    virtual bool isConnected() const = 0;
    // Returns once every byte was sent.
    virtual void write(const QByteArray& bytes) = 0;
    virtual void close() = 0;
};

// The platform's Bluetooth serial link: the adapter's state, switching it on, the paired
// devices, and connections. Every call may throw the two exceptions above.
class IBluetoothSerial {
public:
    virtual ~IBluetoothSerial() = default;
    virtual int state() = 0;
    // Asks for the adapter to be switched on and returns once it answered.
    virtual void requestEnable() = 0;
    virtual QList<BluetoothDispositivo> bondedDevices() = 0;
    virtual std::unique_ptr<IBluetoothConexao> connect(const QString& address) = 0;
};
