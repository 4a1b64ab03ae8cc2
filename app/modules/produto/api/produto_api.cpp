/*
 * Builds the lookup's path and runs its GET through a client set up afresh from the deployment
 * settings on each call.
 */
#include "app/modules/produto/api/produto_api.h"

#include "app/shared/api/api.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace ProdutoApi {

QString caminhoConsulta(const QString& uf, const QString& codigoBarras) {
    // Only the state is upper-cased: "sp" and "789" give "produtos/consulta/SP/789".
    return QStringLiteral("produtos/consulta/%1/%2").arg(Api::pathSegment(uf.toUpper()), Api::pathSegment(codigoBarras));
}

nlohmann::ordered_json get(const QString& path, int timeoutMs) {
    Api api;
    api.baseAddress = QString::fromUtf8(DeploymentSettings::required(kBaseUrlSetting));
    api.version = 1;
    api.keyHeaderName = QStringLiteral("token");
    api.keyValue = QString::fromUtf8(DeploymentSettings::required(kTokenSetting));
    Api::Options options;
    options.timeoutMs = timeoutMs;
    try {
        return api.get(path, options);
    } catch (const ApiException& failure) {
        const std::optional<int> code = failure.statusCode();
        // Both codes mean that no complete answer came, so they share one message and keep their
        // code; the bare rethrow leaves the type of other failures intact.
        if (code == HttpNetworkException::kConnectionLost || code == HttpNetworkException::kTimedOut)
            throw ApiException(QStringLiteral("Sem resposta do servidor."), code);
        throw;
    }
}

}  // namespace ProdutoApi
