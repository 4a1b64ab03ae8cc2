/*
 * Sends each online-catalogue call through a cloud client built for that call alone.
 * chamadaAoCatalogo() reads the key, the address and the current sub-domain, checks the two header
 * values and returns client and options together, which the public methods pass to the matching
 * Api call. A changed setting or sub-domain therefore takes effect on the next call.
 */
#include "app/shared/api/catalogo_online_api.h"

#include "app/shared/api/api.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace {

void exigirLinhaDeCabecalho(const char* cabecalho, const QString& valor) {
    Api::requireSafeHeaderValue(QStringLiteral("Catálogo Online"), cabecalho, valor);
}

struct ChamadaAoCatalogo {
    Api api;
    Api::Options options;
};

// `comCorpo` must say truthfully whether a body will travel, because it decides who declares
// Content-Type: a wrong value would send the header twice or not at all.
ChamadaAoCatalogo chamadaAoCatalogo(const std::function<QString()>& subdominio, int timeoutMs, bool comCorpo) {
    const QString chave = DeploymentSettings::keptText(CatalogoOnlineApi::kKeySetting);
    // An empty function counts as an empty sub-domain; calling it would throw
    // std::bad_function_call.
    const QString sub = subdominio ? subdominio() : QString();
    exigirLinhaDeCabecalho("key", chave);
    exigirLinhaDeCabecalho("subdominio", sub);
    ChamadaAoCatalogo c;
    c.api.baseAddress = DeploymentSettings::keptText(CatalogoOnlineApi::kBaseUrlSetting);
    c.api.version = 1;
    c.api.keyHeaderName = QStringLiteral("key");
    c.api.keyValue = chave;
    HttpHeaders headers = Api::deviceInformation();
    headers.append(qMakePair(QByteArray("X-Api-Version"), QByteArray("3")));
    headers.append(qMakePair(QByteArray("subdominio"), sub.toUtf8()));
    // The platform wants JSON declared on every call; the client declares it itself on a body.
    if (!comCorpo) headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    c.options.headers = std::move(headers);
    c.options.timeoutMs = timeoutMs;
    return c;
}

}  // namespace

nlohmann::ordered_json CatalogoOnlineApi::get(const QString& caminho) {
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, false);
    return c.api.get(caminho, c.options);
}

nlohmann::ordered_json CatalogoOnlineApi::post(const QString& caminho, const std::optional<nlohmann::ordered_json>& corpo) {
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, corpo.has_value());
    return c.api.post(caminho, corpo, c.options);
}

nlohmann::ordered_json CatalogoOnlineApi::getAll(const QString& caminho) {
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, false);
    return c.api.getAll(caminho, {}, c.options);
}

nlohmann::ordered_json CatalogoOnlineApi::put(const QString& caminho, const nlohmann::ordered_json& corpo) {
    // Here a JSON null stands for "no body", since `corpo` is not optional as it is in post() and
    // del().
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, !corpo.is_null());
    return c.api.put(caminho, corpo, c.options);
}

nlohmann::ordered_json CatalogoOnlineApi::del(const QString& caminho, const std::optional<nlohmann::ordered_json>& corpo) {
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, corpo.has_value());
    return c.api.del(caminho, corpo, c.options);
}
