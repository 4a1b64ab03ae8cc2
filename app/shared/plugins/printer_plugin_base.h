#pragma once

#include <QMutex>
#include <memory>
#include <optional>

#include "pkg_printer_plugin/i_printer_plugin.h"

// Chooses the printer transport by connection type and knows the device's built-in printer,
// if it has one. Desktops have none, so the built-in device stays empty here.
class PrinterPluginBase {
public:
    // The process's one instance, made at first use.
    static PrinterPluginBase& instance();

    // A new transport at every call. No type fails with "Comunicação com a impressora não
    // suportada."; `sdk` printers belong to the POS package and are refused.
    std::unique_ptr<IPrinterPlugin> getPluginByPrinterType(std::optional<EnumPrinterType> type) const;

    bool hasInnerPrinter() const;
    std::optional<PrinterDevice> getInnerPrinterDevice() const;
    // Looks for a built-in printer; this platform offers none.
    void loadInnerPrinter();

private:
    PrinterPluginBase() = default;
    static PrinterPluginBase& _getInstance();

    mutable QMutex mutex_;
    std::optional<PrinterDevice> innerPrinterDevice_;
};
