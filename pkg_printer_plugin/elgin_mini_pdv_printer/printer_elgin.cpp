/*
 * Sends named calls with argument maps through the current channel, all by way of chamar, which
 * throws ElginException on a negative answer. print starts the printer if needed, resets it, sends
 * the bytes and hands library failures on as PrinterException. The mutex is not recursive: print
 * and elginCashier take it, so connect, reset and printRaw, which print runs under it, must not
 * lock.
 */
#include "pkg_printer_plugin/elgin_mini_pdv_printer/printer_elgin.h"

#include <QMutexLocker>

#include "pkg_printer_plugin/exceptions/printer_exception.h"

PrinterElgin::PrinterElgin() : channel_(std::make_shared<ElginChannelIndisponivel>()) {}

PrinterElgin& PrinterElgin::instance() {
    static PrinterElgin printer;
    return printer;
}

void PrinterElgin::setChannel(std::shared_ptr<IElginChannel> channel) {
    QMutexLocker lock(&mutex_);
    channel_ = channel ? std::move(channel) : std::make_shared<ElginChannelIndisponivel>();
    connected_ = false;
}

int PrinterElgin::chamar(const QString& method, const QVariantMap& arguments) {
    // No answer becomes 9999, which is not negative and so is returned; from connect it is also
    // not 0, so the printer stays unstarted.
    const int resultado = channel_->invokeMethod(method, arguments).value_or(9999);
    if (resultado < 0) throw ElginException(resultado);
    return resultado;
}

int PrinterElgin::connect() {
    const QVariantMap printerArgs{{QStringLiteral("type"), 6},
                                  {QStringLiteral("model"), QStringLiteral("M8")},
                                  {QStringLiteral("connection"), QString()},
                                  {QStringLiteral("param"), 0}};
    return chamar(QStringLiteral("startInternalPrinter"), {{QStringLiteral("printerArgs"), printerArgs}});
}

int PrinterElgin::reset() { return chamar(QStringLiteral("reset")); }

int PrinterElgin::printRaw(const QByteArray& bytes) {
    reset();
    const QVariantMap rawArgs{{QStringLiteral("data"), bytes}, {QStringLiteral("bytes"), bytes.size()}};
    return chamar(QStringLiteral("printRaw"), {{QStringLiteral("rawArgs"), rawArgs}});
}

int PrinterElgin::elginCashier() {
    QMutexLocker lock(&mutex_);
    return chamar(QStringLiteral("elginCashier"));
}

void PrinterElgin::print(const PrintParams& params) {
    QMutexLocker lock(&mutex_);
    try {
        if (!connected_) connected_ = connect() == 0;
        if (!connected_) throw PrinterNoConnectionException();
        printRaw(params.bytes);
    } catch (const PrinterException&) {
        // PrinterException is itself an AppException, so it is caught first; otherwise a
        // PrinterNoConnectionException would lose its type below.
        throw;
    } catch (const AppException& error) {
        throw PrinterException(error.message());
    }
}
