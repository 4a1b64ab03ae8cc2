#include "app/modules/ordem_pagamento/api/ordem_pagamento_api.h"

#include <QMutex>

#include "app/shared/api/token_renewal.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace ordem_pagamento_api {
namespace {

QMutex stateMutex;
QString configuredBaseUrl;
TokenRenewal::HeldToken heldToken;

// The client of one call, with the token held when it starts.
Api api() {
    const QString base = OrdemPagamentoApi::baseUrl();
    if (base.isEmpty())
        throw DeploymentSettingException(QStringLiteral("Endereço do serviço de ordens de pagamento não configurado (%1).")
                                             .arg(QString::fromLatin1(OrdemPagamentoApi::kBaseUrlSetting)));
    Api client;
    client.baseAddress = base;
    client.bearerToken = heldToken.get();
    return client;
}

Api::Options options(int timeoutMs) {
    Api::Options o;
    o.timeoutMs = timeoutMs;
    return o;
}

// Only the path and the operator's message reach the log: never the body, the headers or the
// token.
[[noreturn]] void logAndRethrow(const QString& path, const std::exception& failure) {
    Logger::saveLogFile(QStringLiteral("OrdemPagamentoApi %1: %2").arg(path, AppException::logTextOf(failure)));
    throw;
}

}  // namespace
}  // namespace ordem_pagamento_api

namespace op = ordem_pagamento_api;

OrdemPagamentoApi::OrdemPagamentoApi(std::function<OrdemPagamentoEmpresa()> empresa, int timeoutMs)
    : empresa_(std::move(empresa)), timeoutMs_(timeoutMs) {}

QString OrdemPagamentoApi::baseUrl() {
    QMutexLocker lock(&op::stateMutex);
    if (!op::configuredBaseUrl.isEmpty()) return op::configuredBaseUrl;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void OrdemPagamentoApi::setBaseUrl(const QString& url) {
    QMutexLocker lock(&op::stateMutex);
    op::configuredBaseUrl = url;
}

void OrdemPagamentoApi::forgetToken() {
    op::heldToken.set(std::nullopt);
}

nlohmann::ordered_json OrdemPagamentoApi::autenticar() const {
    const QString path = QStringLiteral("empresa/authenticate");
    try {
        const OrdemPagamentoEmpresa empresa = empresa_ ? empresa_() : OrdemPagamentoEmpresa();
        const nlohmann::ordered_json body{{"nome", empresa.nome.toStdString()},
                                          {"cpfCnpj", empresa.cpfCnpj.toStdString()},
                                          {"idCliente", empresa.idCliente.isNull()
                                                            ? nlohmann::ordered_json()
                                                            : nlohmann::ordered_json(empresa.idCliente.toStdString())}};
        const nlohmann::ordered_json answer = op::api().post(path, body, op::options(timeoutMs_));
        op::heldToken.set(TokenRenewal::tokenOf(answer));
        return answer;
    } catch (const std::exception& failure) {
        op::logAndRethrow(path, failure);
    }
}

nlohmann::ordered_json OrdemPagamentoApi::call(
    const QString& path, int tentativas,
    const std::function<nlohmann::ordered_json(const Api&, const Api::Options&)>& send) const {
    try {
        return TokenRenewal::renewing(
            tentativas, [&] { return send(op::api(), op::options(timeoutMs_)); }, [this] { autenticar(); });
    } catch (const std::exception& failure) {
        op::logAndRethrow(path, failure);
    }
}

nlohmann::ordered_json OrdemPagamentoApi::get(const QString& path, int tentativasAutenticacao) const {
    return call(path, tentativasAutenticacao, [&](const Api& api, const Api::Options& o) { return api.get(path, o); });
}

nlohmann::ordered_json OrdemPagamentoApi::post(const QString& path, const nlohmann::ordered_json& body,
                                               int tentativasAutenticacao, const QString& chaveIdempotencia) const {
    return call(path, tentativasAutenticacao, [&](const Api& api, Api::Options o) {
        if (!chaveIdempotencia.isEmpty()) {
            o.headers = Api::deviceInformation();
            o.headers->append({QByteArrayLiteral("Idempotency-Key"), chaveIdempotencia.toUtf8()});
            o.safeToRepeat = true;
        }
        return api.post(path, body, o);
    });
}

void OrdemPagamentoApi::remove(const QString& path, int tentativasAutenticacao) const {
    call(path, tentativasAutenticacao, [&](const Api& api, const Api::Options& o) {
        api.delWithoutAnswer(path, o);
        return nlohmann::ordered_json();
    });
}
