#include "app/shared/api/whatsapp_api.h"

#include "app/shared/api/api.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace whatsapp_api {
namespace {

void exigirLinhaDeCabecalho(const char* cabecalho, const QString& valor) {
    Api::requireSafeHeaderValue(QStringLiteral("WhatsApp"), cabecalho, valor);
}

struct Chamada {
    Api api;
    Api::Options options;
};

// Only the registration and the removal of the store's user are the administrator's.
bool administrativo(const QString& caminho) { return caminho.startsWith(QLatin1String("admin/users")); }

Chamada chamada(const std::function<QString()>& nomeAplicacao, int timeoutMs, const QString& caminho,
                const std::optional<QString>& token, bool comCorpo) {
    Chamada c;
    c.api.baseAddress = DeploymentSettings::keptText(WhatsAppApi::kBaseUrlSetting);
    if (administrativo(caminho)) {
        const QString administrador = DeploymentSettings::keptText(WhatsAppApi::kTokenAdministradorSetting);
        exigirLinhaDeCabecalho("Authorization", administrador);
        c.api.keyHeaderName = QStringLiteral("Authorization");
        c.api.keyValue = administrador;
    } else if (token) {
        exigirLinhaDeCabecalho("token", *token);
        c.api.keyHeaderName = QStringLiteral("token");
        c.api.keyValue = *token;
    }
    const QString nome = nomeAplicacao ? nomeAplicacao() : QString();
    HttpHeaders headers{{QByteArray("X-systemname"), nome.toUtf8().toBase64()}};
    // The gateway wants JSON declared on every call; the client declares it itself on a body.
    if (!comCorpo) headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    c.options.headers = std::move(headers);
    c.options.timeoutMs = timeoutMs;
    return c;
}

}  // namespace
}  // namespace whatsapp_api

nlohmann::ordered_json WhatsAppApi::get(const QString& token) const {
    const QString caminho = QStringLiteral("session/qr");
    const whatsapp_api::Chamada c = whatsapp_api::chamada(nomeAplicacao_, timeoutMs_, caminho, token, false);
    return c.api.get(caminho, c.options);
}

nlohmann::ordered_json WhatsAppApi::post(const QString& caminho, const nlohmann::ordered_json& corpo,
                                         const std::optional<QString>& token) const {
    const whatsapp_api::Chamada c = whatsapp_api::chamada(nomeAplicacao_, timeoutMs_, caminho, token, true);
    return c.api.post(caminho, corpo, c.options);
}

void WhatsAppApi::del(const QString& caminho) const {
    const whatsapp_api::Chamada c = whatsapp_api::chamada(nomeAplicacao_, timeoutMs_, caminho, std::nullopt, false);
    c.api.delWithoutAnswer(caminho, c.options);
}
