/*
 * Sends each print over its own TCP connection: send parses the address, connects, writes the
 * bytes in full and closes, and print adds the configured address to the PrinterException that
 * comes out of a failure. Socket errors go through falhaDoSocket, which never returns. Each wait
 * is limited by timeoutMs_ on its own, so a whole print may take longer.
 */
#include "pkg_printer_plugin/transports/printer_network.h"

#include <QTcpSocket>

#include "pkg_printer_plugin/exceptions/printer_exception.h"

namespace printer_network_impl {

// The operator's text for a socket failure. A broken connection (reset by the printer, the
// network gone mid-write) is a failed communication like a host that does not resolve.
[[noreturn]] void falhaDoSocket(const QTcpSocket& socket) {
    switch (socket.error()) {
        case QAbstractSocket::ConnectionRefusedError:
            throw PrinterException(QStringLiteral("A impressora recusou a comunicação. Verifique o IP configurado."));
        case QAbstractSocket::SocketTimeoutError:
            throw PrinterException(QStringLiteral("O tempo limite de conexão foi alcançado. Verifique a sua impressora."));
        default:
            // A timeout reported under another error code is recognised by its text.
            if (socket.errorString().toLower().contains(QStringLiteral("timed out")))
                throw PrinterException(QStringLiteral("O tempo limite de conexão foi alcançado. Verifique a sua impressora."));
            throw PrinterCommunicationErrorException();
    }
}

}  // namespace printer_network_impl

void PrinterNetwork::print(const PrintParams& params) {
    try {
        send(params);
    } catch (const PrinterException& error) {
        const QString configurado = params.connection.isNull() ? QStringLiteral("null") : params.connection;
        // Builds a plain PrinterException, so the communication subclass raised in send does not
        // reach the caller.
        throw PrinterException(error.message() + QStringLiteral("\nIP configurado: \"") + configurado + u'"');
    }
}

void PrinterNetwork::send(const PrintParams& params) const {
    using namespace printer_network_impl;
    if (params.connection.isNull()) throw PrinterException(QStringLiteral("O IP da impressora não foi informado."));
    QStringList parts = params.connection.split(u':');
    for (QString& part : parts) part = part.trimmed();
    if (parts.size() < 2) throw PrinterCommunicationErrorException();
    bool portaValida = false;
    const int porta = parts[1].toInt(&portaValida);
    // The range check keeps the cast to quint16 from wrapping, as 65536 would to 0.
    if (parts[0].isEmpty() || !portaValida || porta < 0 || porta > 65535)
        throw PrinterException(QStringLiteral("O IP da impressora não está no formato correto."));

    QTcpSocket socket;
    socket.connectToHost(parts[0], static_cast<quint16>(porta));
    if (!socket.waitForConnected(timeoutMs_)) falhaDoSocket(socket);
    qint64 offset = 0;
    while (offset < params.bytes.size()) {
        // write may accept only part, so offset moves by what was taken and the buffer drains
        // before the next piece.
        const qint64 written = socket.write(params.bytes.constData() + offset, params.bytes.size() - offset);
        if (written < 0) falhaDoSocket(socket);
        offset += written;
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(timeoutMs_)) falhaDoSocket(socket);
        }
    }
    // The close hands the printer whatever is still buffered before the print counts as done.
    socket.disconnectFromHost();
    // waitForDisconnected returns false on a socket already closed, so the state is checked first;
    // a printer that closes first is a normal end.
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(timeoutMs_) &&
        socket.error() != QAbstractSocket::RemoteHostClosedError)
        falhaDoSocket(socket);
}
