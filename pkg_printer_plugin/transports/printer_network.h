#pragma once

#include "pkg_printer_plugin/i_printer_plugin.h"

// The network printer: one TCP connection per print to the "host:port" of the request, the
// bytes written unchanged and flushed by the close. Every failure is a PrinterException whose
// text ends with the configured address, so the operator sees what was tried.
class PrinterNetwork : public IPrinterPlugin {
public:
    // How long a connect, and each step of the write and the close, may wait.
    static constexpr int kConnectTimeoutMs = 8000;

    explicit PrinterNetwork(int timeoutMs = kConnectTimeoutMs) : timeoutMs_(timeoutMs) {}

    void print(const PrintParams& params) override;
    // Network printers are typed in, never found.
    QList<PrinterDevice> getPrintersDevices() override { return {}; }

private:
    void send(const PrintParams& params) const;

    int timeoutMs_;
};
