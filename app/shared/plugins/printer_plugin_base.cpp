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

ImpressoraConfigDto PrinterPluginBase::parseFromPrinterDevice(const PrinterDevice& device) {
    ImpressoraConfigDto config;
    BaseDtoFields base;
    base.generateInitialFields();
    config.base = base;
    config.tipoComunicacaoImpressora = device.type;
    config.nomeImpressora = device.name;
    switch (device.type) {
        case EnumPrinterType::bluetooth:
            config.serialImpressora = device.address;
            break;
        case EnumPrinterType::usbSerial:
            config.portaComunicacao = device.address;
            break;
        case EnumPrinterType::network:
            config.ipComunicacao = device.address;
            break;
        case EnumPrinterType::sdk:
            break;
    }
    config.numeroColunas = 32;
    config.tamanhoBobinaImpressora = 58;
    config.configuracao = EnumPrinterMode::desabilitado;
    config.isElginMiniPdv = false;
    return config;
}
