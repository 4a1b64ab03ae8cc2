#pragma once

#include <QMutex>
#include <memory>

#include "pkg_printer_plugin/elgin_mini_pdv_printer/elgin_exception.h"
#include "pkg_printer_plugin/elgin_mini_pdv_printer/i_elgin_channel.h"
#include "pkg_printer_plugin/i_printer_plugin.h"

// The built-in printer of the mini-PDV terminal, driven through its native library's channel:
// started once (the first print that starts it keeps it started), reset before each raw
// print, and its cash drawer fired. A negative answer is an ElginException; no answer counts
// as 9999.
class PrinterElgin : public IPrinterPlugin {
public:
    static PrinterElgin& instance();
    // The channel in use: this platform's unless a test put another in its place, which also
    // forgets that the printer was started.
    void setChannel(std::shared_ptr<IElginChannel> channel);

    void print(const PrintParams& params) override;
    QList<PrinterDevice> getPrintersDevices() override { return {}; }

    int connect();
    int reset();
    int printRaw(const QByteArray& bytes);
    int elginCashier();
    bool connected() const { return connected_; }

private:
    PrinterElgin();
    int chamar(const QString& method, const QVariantMap& arguments = {});

    std::shared_ptr<IElginChannel> channel_;
    bool connected_ = false;
    QMutex mutex_;
};
