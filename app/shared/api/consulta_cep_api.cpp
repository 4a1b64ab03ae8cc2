#include "app/shared/api/consulta_cep_api.h"

#include <QUrl>

#include "app/shared/api/api_exception.h"
#include "pkg_utils/http/http_client.h"

ConsultaCepApi::ConsultaCepApi(QString baseUrl, QString apiKey)
    : baseUrl_(baseUrl.isEmpty() ? qEnvironmentVariable(kBaseUrlSetting) : std::move(baseUrl)),
      apiKey_(apiKey.isEmpty() ? qEnvironmentVariable(kApiKeySetting) : std::move(apiKey)) {}

nlohmann::ordered_json ConsultaCepApi::get(const QString& cepDigits) const {
    if (baseUrl_.isEmpty()) {
        throw ApiException(QStringLiteral("Endereço da consulta de CEP não configurado (%1).")
                               .arg(QString::fromLatin1(kBaseUrlSetting)));
    }
    HttpRequest request;
    // Only digits reach the address, so nothing typed can change the path or the query.
    QString digits;
    for (QChar c : cepDigits) {
        if (c.isDigit()) digits += c;
    }
    request.url = (baseUrl_.endsWith(u'/') ? baseUrl_ : baseUrl_ + u'/') + digits;
    request.headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    if (!apiKey_.isEmpty()) request.headers.append(qMakePair(QByteArray(kApiKeyHeader), apiKey_.toUtf8()));
    request.connectTimeoutMs = 15000;
    request.timeoutMs = 30000;

    HttpResponse response;
    try {
        response = HttpClient::send(request);
    } catch (const HttpNetworkException& failure) {
        switch (failure.failure()) {
        case HttpNetworkFailure::ServerUnreachable:
            throw ApiException(QStringLiteral("Não foi possível se comunicar com o servidor."),
                               HttpNetworkException::kServerUnreachable);
        case HttpNetworkFailure::NetworkUnreachable:
            throw ApiException(QStringLiteral("Conexão com a internet indisponível."), failure.code());
        default: break;
        }
        if (const auto code = failure.code()) {
            throw ApiException(QStringLiteral("%1: %2").arg(*code).arg(failure.detail().isEmpty() ? failure.message()
                                                                                                   : failure.detail()),
                               code);
        }
        throw ApiException(failure.message());
    }
    if (response.status == 0) throw ApiException(QStringLiteral("Sem resposta do servidor."));
    if (response.status == 204) throw NoContentException(QStringLiteral("Resposta vazia."));
    nlohmann::ordered_json body;
    try {
        body = nlohmann::ordered_json::parse(response.body.constData(), response.body.constData() + response.body.size());
    } catch (const nlohmann::json::exception&) {
        if (response.status >= 200 && response.status < 300) {
            throw ApiException(QStringLiteral("Resposta inválida do servidor."), response.status);
        }
    }
    if (response.status < 200 || response.status >= 300) {
        QString message;
        if (body.is_object() && body.contains("message") && body["message"].is_string()) {
            message = QString::fromStdString(body["message"].get<std::string>());
        }
        if (message.isEmpty()) message = QStringLiteral("Erro %1 na consulta do CEP.").arg(response.status);
        throw ApiException(message, response.status);
    }
    if (body.is_object() && body.contains("data") && body["data"].is_object()) return body["data"];
    if (!body.is_object()) throw ApiException(QStringLiteral("Resposta inválida do servidor."), response.status);
    return body;
}
