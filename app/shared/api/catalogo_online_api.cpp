#include "app/shared/api/catalogo_online_api.h"

#include "app/shared/api/api.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace {

// A value that would end its header line, or start another, never leaves the device. The log
// names the header only: the key's value is a secret, and neither value helps whoever reads it.
void exigirLinhaDeCabecalho(const char* cabecalho, const QString& valor) {
    if (Api::headerValueIsSafe(valor)) return;
    Logger::saveLogFile(QStringLiteral("Catálogo Online: requisição recusada, o cabeçalho \"%1\" contém um "
                                       "caractere de controle.")
                            .arg(QLatin1String(cabecalho)));
    throw ApiException(QStringLiteral("Não foi possível se comunicar com o Catálogo Online: configuração "
                                      "inválida. Contate o suporte."));
}

struct ChamadaAoCatalogo {
    Api api;
    Api::Options options;
};

ChamadaAoCatalogo chamadaAoCatalogo(const std::function<QString()>& subdominio, int timeoutMs, bool comCorpo) {
    const QString chave = DeploymentSettings::keptText(CatalogoOnlineApi::kKeySetting);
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
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, !corpo.is_null());
    return c.api.put(caminho, corpo, c.options);
}

nlohmann::ordered_json CatalogoOnlineApi::del(const QString& caminho, const std::optional<nlohmann::ordered_json>& corpo) {
    const ChamadaAoCatalogo c = chamadaAoCatalogo(subdominio_, timeoutMs_, corpo.has_value());
    return c.api.del(caminho, corpo, c.options);
}
