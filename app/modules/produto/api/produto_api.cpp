#include "app/modules/produto/api/produto_api.h"

#include "app/shared/api/api.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace ProdutoApi {

QString caminhoConsulta(const QString& uf, const QString& codigoBarras) {
    return QStringLiteral("produtos/consulta/%1/%2").arg(Api::pathSegment(uf.toUpper()), Api::pathSegment(codigoBarras));
}

nlohmann::ordered_json get(const QString& path) {
    Api api;
    api.baseAddress = QString::fromUtf8(DeploymentSettings::required(kBaseUrlSetting));
    api.version = 1;
    api.keyHeaderName = QStringLiteral("token");
    api.keyValue = QString::fromUtf8(DeploymentSettings::required(kTokenSetting));
    return api.get(path);
}

}  // namespace ProdutoApi
