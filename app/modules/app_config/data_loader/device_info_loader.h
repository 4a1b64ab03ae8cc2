#pragma once

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/plugins/device_info_plugin_base.h"

// Who and what is calling the maker's services: gathered once per run at start-up and sent
// by the API clients as their default request headers.
class DeviceInfoLoader {
public:
    DeviceInfoLoader(std::shared_ptr<DadosEmpresaService> dadosEmpresaService,
                     std::shared_ptr<IAppConfigService> appConfigService,
                     DeviceInfoPluginBase& deviceInfo = DeviceInfoPluginBase::instance());

    // Fails with "Serial do dispositivo não gerado" when there are no settings yet.
    nlohmann::ordered_json fetch();
    // What has been gathered so far; texts not gathered read "Unidentified".
    nlohmann::ordered_json toMap() const;

private:
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    DeviceInfoPluginBase& deviceInfo_;

    QString operationalSystem_;
    QString operationalSystemVersion_;
    QString accessFrom_;
    QString appVersion_;
    QString cnpj_;
    QString manufacturer_;
    QString model_;
    QString serial_;
    QString serialDispositivo_;
};
