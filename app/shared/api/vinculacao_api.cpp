#include "app/shared/api/vinculacao_api.h"

#include "app/shared/api/api.h"
#include "pkg_utils/utils/deployment_settings.h"

nlohmann::ordered_json VinculacaoApi::post(const nlohmann::ordered_json& body) {
    Api api;
    api.baseAddress = QString::fromUtf8(DeploymentSettings::required(kBaseUrlSetting));
    api.version = 1;
    api.keyHeaderName = QStringLiteral("Chave");
    api.keyValue = QString::fromUtf8(DeploymentSettings::required(kKeySetting));
    Api::Options options;
    options.timeoutMs = timeoutMs_;
    return api.post(QStringLiteral("vinculacao-aplicativo"), body, options);
}
