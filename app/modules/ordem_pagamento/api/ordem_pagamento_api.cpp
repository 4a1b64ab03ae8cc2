#include "app/modules/ordem_pagamento/api/ordem_pagamento_api.h"

#include <QMutex>

#include "app/shared/api/api_answer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace {

QMutex stateMutex;
QString configuredBaseUrl;
QString heldToken;

QString tokenHeld() {
    QMutexLocker lock(&stateMutex);
    return heldToken;
}

// One request, answered as it came; no answer at all raises ApiException.
HttpResponse send(const QByteArray& method, const QString& path, const nlohmann::ordered_json* body,
                  const QString& token) {
    const QString base = OrdemPagamentoApi::baseUrl();
    if (base.isEmpty())
        throw DeploymentSettingException(QStringLiteral("Endereço do serviço de ordens de pagamento não configurado (%1).")
                                             .arg(QString::fromLatin1(OrdemPagamentoApi::kBaseUrlSetting)));
    HttpRequest request;
    request.method = method;
    // Exactly one "/" between the base address and the path, whichever side brings one.
    QString relative = path;
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    request.url = (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + relative;
    request.connectTimeoutMs = OrdemPagamentoApi::kTimeoutMs;
    request.timeoutMs = OrdemPagamentoApi::kTimeoutMs;
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    if (body) {
        request.body = QByteArray::fromStdString(body->dump());
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    }
    if (!token.isEmpty()) request.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()});
    try {
        return HttpClient::send(request);
    } catch (const HttpNetworkException& failure) {
        throw ApiAnswer::fromNetworkFailure(failure);
    }
}

// Only the path and the operator's message reach the log: never the body, the headers or the
// token.
[[noreturn]] void logAndRethrow(const QString& path, const std::exception& failure) {
    Logger::saveLogFile(QStringLiteral("OrdemPagamentoApi %1: %2").arg(path, AppException::logTextOf(failure)));
    throw;
}

}  // namespace

OrdemPagamentoApi::OrdemPagamentoApi(std::function<OrdemPagamentoEmpresa()> empresa) : empresa_(std::move(empresa)) {}

QString OrdemPagamentoApi::baseUrl() {
    QMutexLocker lock(&stateMutex);
    if (!configuredBaseUrl.isEmpty()) return configuredBaseUrl;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void OrdemPagamentoApi::setBaseUrl(const QString& url) {
    QMutexLocker lock(&stateMutex);
    configuredBaseUrl = url;
}

void OrdemPagamentoApi::forgetToken() {
    QMutexLocker lock(&stateMutex);
    heldToken.clear();
}

nlohmann::ordered_json OrdemPagamentoApi::novoToken() const {
    const OrdemPagamentoEmpresa empresa = empresa_ ? empresa_() : OrdemPagamentoEmpresa();
    const nlohmann::ordered_json body{
        {"nome", empresa.nome.toStdString()},
        {"cpfCnpj", empresa.cpfCnpj.toStdString()},
        {"idCliente",
         empresa.idCliente.isNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(empresa.idCliente.toStdString())}};
    const nlohmann::ordered_json answer =
        ApiAnswer::read(send("POST", QStringLiteral("empresa/authenticate"), &body, QString()), false);
    const auto token = answer.find("token");
    if (token == answer.end() || !token->is_string() || token->get<std::string>().empty())
        throw ApiException(QStringLiteral("Token inválido"));
    QMutexLocker lock(&stateMutex);
    heldToken = QString::fromStdString(token->get<std::string>());
    return answer;
}

nlohmann::ordered_json OrdemPagamentoApi::autenticar() const {
    try {
        return novoToken();
    } catch (const std::exception& failure) {
        logAndRethrow(QStringLiteral("empresa/authenticate"), failure);
    }
}

HttpResponse OrdemPagamentoApi::call(const QByteArray& method, const QString& path,
                                     const nlohmann::ordered_json* body) const {
    try {
        HttpResponse response = send(method, path, body, tokenHeld());
        for (int autenticacoes = 0; response.status == 401 && autenticacoes < kMaxAutenticacoes; ++autenticacoes) {
            novoToken();
            response = send(method, path, body, tokenHeld());
        }
        // An error status raises here, with the service's message.
        if (response.status < 200 || response.status >= 300) ApiAnswer::read(response, false);
        return response;
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

nlohmann::ordered_json OrdemPagamentoApi::get(const QString& path) const {
    const HttpResponse response = call("GET", path, nullptr);
    try {
        return ApiAnswer::read(response, false);
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

nlohmann::ordered_json OrdemPagamentoApi::post(const QString& path, const nlohmann::ordered_json& body) const {
    const HttpResponse response = call("POST", path, &body);
    try {
        return ApiAnswer::read(response, false);
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

void OrdemPagamentoApi::remove(const QString& path) const { call("DELETE", path, nullptr); }
