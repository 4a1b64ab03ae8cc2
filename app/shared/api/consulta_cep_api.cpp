/*
 * Looks up a postal code with a single GET of its digits under the configured address.
 */
#include "app/shared/api/consulta_cep_api.h"

#include "app/shared/api/api.h"

// The environment is read once, here; later changes do not reach an existing object.
ConsultaCepApi::ConsultaCepApi(QString baseUrl, QString apiKey, int timeoutMs)
    : baseUrl_(baseUrl.isEmpty() ? qEnvironmentVariable(kBaseUrlSetting) : std::move(baseUrl)),
      apiKey_(apiKey.isEmpty() ? qEnvironmentVariable(kApiKeySetting) : std::move(apiKey)),
      timeoutMs_(timeoutMs) {}

nlohmann::ordered_json ConsultaCepApi::get(const QString& cepDigits) const {
    // A missing address is reported at the lookup, so constructing the object never fails for it.
    if (baseUrl_.isEmpty()) {
        throw ApiException(QStringLiteral("Endereço da consulta de CEP não configurado (%1).")
                               .arg(QString::fromLatin1(kBaseUrlSetting)));
    }
    // Only digits reach the address, so nothing typed can change the path or the query.
    QString digits;
    // "12345-678" becomes "12345678"; the length is not checked here.
    for (QChar c : cepDigits) {
        if (c.isDigit()) digits += c;
    }
    Api api;
    api.baseAddress = baseUrl_;
    // Without a key, the header is left out altogether.
    if (!apiKey_.isEmpty()) {
        api.keyHeaderName = QString::fromLatin1(kApiKeyHeader);
        api.keyValue = apiKey_;
    }
    Api::Options options;
    options.timeoutMs = timeoutMs_;
    return api.get(digits, options);
}
