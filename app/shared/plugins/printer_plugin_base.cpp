#include "app/shared/plugins/printer_plugin_base.h"

#include <QMutexLocker>

#include "pkg_utils/exceptions/app_exception.h"

PrinterPluginBase& PrinterPluginBase::_getInstance() {
    static PrinterPluginBase instance;
    return instance;
}

PrinterPluginBase& PrinterPluginBase::instance() { return _getInstance(); }

std::unique_ptr<IPrinterPlugin> PrinterPluginBase::getPluginByPrinterType(
    std::optional<EnumPrinterType> type) const {
    if (!type) throw AppException(QStringLiteral("Comunicação com a impressora não suportada."));
    return IPrinterPlugin::getPrinter(*type);
}

bool PrinterPluginBase::hasInnerPrinter() const { return getInnerPrinterDevice().has_value(); }

std::optional<PrinterDevice> PrinterPluginBase::getInnerPrinterDevice() const {
    QMutexLocker lock(&mutex_);
    return innerPrinterDevice_;
}

void PrinterPluginBase::loadInnerPrinter() {
    QMutexLocker lock(&mutex_);
    innerPrinterDevice_.reset();
}
