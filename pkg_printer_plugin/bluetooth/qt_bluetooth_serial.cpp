#include "pkg_printer_plugin/bluetooth/qt_bluetooth_serial.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <chrono>
#include <future>

namespace qt_bluetooth_serial_impl {

constexpr auto kEspera = std::chrono::seconds(15);

void exigirAdaptador() {
    if (QBluetoothLocalDevice::allDevices().isEmpty()) throw BluetoothNaoSuportadoException();
}

// Runs `work` on the application's thread, where Qt's Bluetooth objects live, and waits for
// the answer it gives through the promise; the application's thread itself cannot wait for
// its own loop.
template <typename T>
T naThreadDaAplicacao(std::function<void(std::shared_ptr<std::promise<T>>)> work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        throw BluetoothPlatformException(QStringLiteral("bluetooth_unavailable"));
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> future = promise->get_future();
    QMetaObject::invokeMethod(app, [work = std::move(work), promise] { work(promise); }, Qt::QueuedConnection);
    if (future.wait_for(kEspera) != std::future_status::ready)
        throw BluetoothPlatformException(QStringLiteral("connect_error"));
    return future.get();
}

template <typename T>
void falhar(const std::shared_ptr<std::promise<T>>& promise, const QString& code) {
    promise->set_exception(std::make_exception_ptr(BluetoothPlatformException(code)));
}

class QtBluetoothConexao : public IBluetoothConexao {
public:
    explicit QtBluetoothConexao(QBluetoothSocket* socket) : socket_(socket) {}
    ~QtBluetoothConexao() override { close(); }

    bool isConnected() const override {
        // Asked by a print's worker while a failing connection may delete the socket on the
        // application's thread: the state is read there, as the close does.
        const auto conectado = [socket = socket_] {
            return socket && socket->state() == QBluetoothSocket::SocketState::ConnectedState;
        };
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread()) return conectado();
        return naThreadDaAplicacao<bool>(
            [conectado](std::shared_ptr<std::promise<bool>> promise) { promise->set_value(conectado()); });
    }

    void write(const QByteArray& bytes) override {
        QPointer<QBluetoothSocket> socket = socket_;
        naThreadDaAplicacao<bool>([socket, bytes](std::shared_ptr<std::promise<bool>> promise) {
            if (!socket) return falhar(promise, QStringLiteral("connect_error"));
            auto restantes = std::make_shared<qint64>(bytes.size());
            QObject::connect(socket, &QBluetoothSocket::bytesWritten, socket, [promise, restantes](qint64 n) {
                *restantes -= n;
                if (*restantes == 0) promise->set_value(true);
            });
            if (bytes.isEmpty()) return promise->set_value(true);
            if (socket->write(bytes) < 0) falhar(promise, QStringLiteral("connect_error"));
        });
    }

    void close() override {
        // The socket is looked at only on the application's thread, where it lives and may be
        // deleted (its connection failing): from a worker it could go between the look and a
        // call posted to it, and the call would then reach a deleted object.
        QCoreApplication* app = QCoreApplication::instance();
        if (app) QMetaObject::invokeMethod(app, [socket = socket_] { if (socket) socket->deleteLater(); }, Qt::QueuedConnection);
        socket_.clear();
    }

private:
    QPointer<QBluetoothSocket> socket_;
};

}  // namespace qt_bluetooth_serial_impl

int QtBluetoothSerial::state() {
    qt_bluetooth_serial_impl::exigirAdaptador();
    QBluetoothLocalDevice adaptador;
    return adaptador.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? EstadoAdaptadorBluetooth::STATE_OFF
                                                                         : EstadoAdaptadorBluetooth::STATE_ON;
}

void QtBluetoothSerial::requestEnable() {
    qt_bluetooth_serial_impl::exigirAdaptador();
    QBluetoothLocalDevice adaptador;
    adaptador.powerOn();
}

QList<BluetoothDispositivo> QtBluetoothSerial::bondedDevices() {
    qt_bluetooth_serial_impl::exigirAdaptador();
    QList<BluetoothDispositivo> devices;
    QBluetoothLocalDevice adaptador;
    for (const QBluetoothAddress& address : adaptador.connectedDevices()) {
        if (adaptador.pairingStatus(address) != QBluetoothLocalDevice::Unpaired)
            devices.append({QString(), address.toString()});
    }
    return devices;
}

std::unique_ptr<IBluetoothConexao> QtBluetoothSerial::connect(const QString& address) {
    using namespace qt_bluetooth_serial_impl;
    exigirAdaptador();
    QBluetoothSocket* socket = naThreadDaAplicacao<QBluetoothSocket*>(
        [address](std::shared_ptr<std::promise<QBluetoothSocket*>> promise) {
            auto* socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, QCoreApplication::instance());
            QObject::connect(socket, &QBluetoothSocket::connected, socket, [promise, socket] { promise->set_value(socket); });
            QObject::connect(socket, &QBluetoothSocket::errorOccurred, socket, [promise, socket](QBluetoothSocket::SocketError) {
                socket->deleteLater();
                try {
                    falhar(promise, QStringLiteral("connect_error"));
                } catch (const std::future_error&) {
                    // An error after the connection was made is seen by its writes.
                }
            });
            socket->connectToService(QBluetoothAddress(address), QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
        });
    return conexao(socket);
}

std::unique_ptr<IBluetoothConexao> QtBluetoothSerial::conexao(QBluetoothSocket* socket) {
    return std::make_unique<qt_bluetooth_serial_impl::QtBluetoothConexao>(socket);
}
