/*
 * Prints over one Bluetooth link shared by the whole process, opening, reusing or replacing it as
 * the requested address demands. The helpers in printer_bluetooth_impl take no lock and expect
 * their caller to hold the link's mutex. conectar brings the adapter state up to date through
 * habilitar when it is not known to be on, then opens the connection; platform errors pass through
 * traduzido to become messages for the operator.
 */
#include "pkg_printer_plugin/transports/printer_bluetooth.h"

#include <QMutexLocker>

#include "pkg_printer_plugin/bluetooth/bluetooth_instance.h"
#include "pkg_printer_plugin/exceptions/printer_exception.h"

namespace printer_bluetooth_impl {

// The platform's failures in the operator's words; an unknown one goes on as it came.
template <typename Work>
auto traduzido(Work work) -> decltype(work()) {
    try {
        // Returning the call itself also works when work returns void, so one wrapper serves both
        // writes and the device list.
        return work();
    } catch (const BluetoothNaoSuportadoException&) {
        throw PrinterException(QStringLiteral("Este dispositivo não possui hardware para bluetooth."));
    } catch (const BluetoothPlatformException& error) {
        if (error.platformCode == QStringLiteral("connect_error"))
            throw PrinterException(QStringLiteral("Não foi possível conectar à impressora."));
        if (error.platformCode == QStringLiteral("bluetooth_unavailable"))
            throw PrinterException(QStringLiteral("A impressão bluetooth está indisponível."));
        if (error.platformCode == QStringLiteral("no_permissions"))
            throw PrinterException(QStringLiteral("Permissão não concedida ao aplicativo."));
        throw;
    }
}

// Does nothing when no connection exists. device is cleared but address stays, so a noted address
// does not mean that a link is open.
void desconectar(BluetoothInstance& link) {
    if (!link.connection) return;
    link.connection->close();
    link.connection.reset();
    link.device.clear();
}

void habilitar(BluetoothInstance& link) {
    traduzido([&link] {
        link.state = link.plataforma().state();
        if (link.state == EstadoAdaptadorBluetooth::UNKNOWN && link.isConnected()) desconectar(link);
        // The noted state stays STATE_OFF after the request, so the next conectar calls habilitar
        // and reads it afresh.
        if (link.state == EstadoAdaptadorBluetooth::STATE_OFF) link.plataforma().requestEnable();
    });
}

void conectar(BluetoothInstance& link, const QString& connection) {
    if (connection.isEmpty()) throw PrinterException(QStringLiteral("Conexão bluetooth não informado."));
    // print closes a link to another address beforehand, so this refusal is met through connect:
    // with AA linked, connect to BB throws and AA stays open.
    if (link.isConnected() && !link.device.isEmpty() && link.device != connection)
        throw PrinterException(QStringLiteral("Já existe um dispositivo bluetooth conectado."));
    if (link.state == EstadoAdaptadorBluetooth::UNKNOWN && link.isConnected()) desconectar(link);
    if (link.state != EstadoAdaptadorBluetooth::STATE_ON) habilitar(link);
    traduzido([&link, &connection] {
        // May throw, and address and device are set only after it, so a failed connection leaves
        // both as they were.
        link.connection = link.plataforma().connect(connection);
        link.address = connection;
        link.device = connection;
    });
}

}  // namespace printer_bluetooth_impl

void PrinterBluetooth::print(const PrintParams& params) {
    using namespace printer_bluetooth_impl;
    BluetoothInstance& link = BluetoothInstance::getInstance();
    QMutexLocker lock(&link.mutex);
    // With AA linked and BB asked for, AA is closed here and conectar opens BB; asking for AA
    // again skips both steps.
    if (link.address != params.connection && link.isConnected()) desconectar(link);
    if (!link.isConnected()) conectar(link, params.connection);
    if (!link.connection || link.device.isEmpty()) throw PrinterNoConnectionException();
    traduzido([&link, &params] { link.connection->write(params.bytes); });
}

QList<PrinterDevice> PrinterBluetooth::getPrintersDevices() {
    QList<PrinterDevice> devices;
    // getBoundedDevices takes the mutex itself, so it is not held here.
    for (const BluetoothDispositivo& device : getBoundedDevices()) {
        devices.append({device.nome.isEmpty() ? QStringLiteral("Nome não encontrado") : device.nome, device.endereco,
                        EnumPrinterType::bluetooth});
    }
    return devices;
}

void PrinterBluetooth::connect(const PrintParams& params) {
    BluetoothInstance& link = BluetoothInstance::getInstance();
    QMutexLocker lock(&link.mutex);
    printer_bluetooth_impl::conectar(link, params.connection);
}

void PrinterBluetooth::enable() {
    BluetoothInstance& link = BluetoothInstance::getInstance();
    QMutexLocker lock(&link.mutex);
    printer_bluetooth_impl::habilitar(link);
}

void PrinterBluetooth::disconnect() {
    BluetoothInstance& link = BluetoothInstance::getInstance();
    QMutexLocker lock(&link.mutex);
    printer_bluetooth_impl::desconectar(link);
}

QList<BluetoothDispositivo> PrinterBluetooth::getBoundedDevices() {
    BluetoothInstance& link = BluetoothInstance::getInstance();
    QMutexLocker lock(&link.mutex);
    printer_bluetooth_impl::habilitar(link);
    return printer_bluetooth_impl::traduzido([&link] { return link.plataforma().bondedDevices(); });
}
