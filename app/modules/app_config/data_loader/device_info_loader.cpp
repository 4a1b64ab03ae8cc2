/*
 * Collects the company's tax number, the application's serial, the Qt and system versions and the
 * machine's description into fields, and writes them out as one ordered JSON object. fetch fills
 * the fields and ends in toMap, which can also be called alone and then shows whatever is set. The
 * database reads come before the machine's details, so missing settings stop the load with only
 * the tax number filled in.
 */
#include "app/modules/app_config/data_loader/device_info_loader.h"

#include <QSysInfo>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace device_info_loader {
const QString kNaoIdentificado = QStringLiteral("Unidentified");
}  // namespace device_info_loader

// cnpj_ is not in the list and so starts empty, the value it also gets when there is no company.
// The plugin is held by reference and must outlive the loader.
DeviceInfoLoader::DeviceInfoLoader(std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                                   std::shared_ptr<IAppConfigService> appConfigService,
                                   DeviceInfoPluginBase& deviceInfo)
    : dadosEmpresaService_(std::move(dadosEmpresaService)),
      appConfigService_(std::move(appConfigService)),
      deviceInfo_(deviceInfo),
      operationalSystem_(device_info_loader::kNaoIdentificado),
      operationalSystemVersion_(device_info_loader::kNaoIdentificado),
      accessFrom_(device_info_loader::kNaoIdentificado),
      appVersion_(device_info_loader::kNaoIdentificado),
      manufacturer_(device_info_loader::kNaoIdentificado),
      model_(device_info_loader::kNaoIdentificado),
      serial_(device_info_loader::kNaoIdentificado),
      serialDispositivo_(device_info_loader::kNaoIdentificado) {}

nlohmann::ordered_json DeviceInfoLoader::fetch() {
    const std::optional<DadosEmpresaDto> empresa = dadosEmpresaService_->get();
    // No company is not an error: the number goes out as empty text.
    cnpj_ = empresa ? empresa->cpfCnpj : QString();

    const std::optional<AppConfigDto> config = appConfigService_->get();
    // Thrown before any later field is touched, so on a first load those keep their placeholder.
    if (!config) throw AppException(QStringLiteral("Serial do dispositivo não gerado"));
    serial_ = config->serialAplicativo;

    // The runtime the program runs on, then the operating system under it.
    operationalSystem_ = QStringLiteral("Qt %1 (%2)").arg(QString::fromLatin1(qVersion()), QSysInfo::buildAbi());
    operationalSystemVersion_ = QStringLiteral("%1 %2").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion());

    accessFrom_ = deviceInfo_.device();
    appVersion_ = deviceInfo_.appVersion();
    // The only text whose accents are removed: "São João" becomes "Sao Joao".
    manufacturer_ = removerAcentos(deviceInfo_.manufacturer());
    model_ = deviceInfo_.model();
    serialDispositivo_ = deviceInfo_.serial();
    return toMap();
}

nlohmann::ordered_json DeviceInfoLoader::toMap() const {
    // Each entry has to stay a pair with a text key first, or the library would build an array
    // instead of an object. The tax regime is a fixed 0 and the only value that is not text.
    return {
        {"operationalSystem", operationalSystem_.toStdString()},
        {"operationalSystemVersion", operationalSystemVersion_.toStdString()},
        {"accessFrom", accessFrom_.toStdString()},
        {"appVersion", appVersion_.toStdString()},
        {"cnpj", cnpj_.toStdString()},
        {"regimeTributario", 0},
        {"manufacturer", manufacturer_.toStdString()},
        {"model", model_.toStdString()},
        {"serial", serial_.toStdString()},
        {"serialDispositivo", serialDispositivo_.toStdString()},
    };
}
