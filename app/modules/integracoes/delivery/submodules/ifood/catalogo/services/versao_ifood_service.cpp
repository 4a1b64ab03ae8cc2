/*
 * Reads the catalogue version as plain text and asks for the upgrade, as two separate requests.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/versao_ifood_service.h"

QString VersaoIFoodService::atual() const {
    ApiIFoodRequestOptions options;
    options.pathVariables = {{QStringLiteral(":merchant_id"), getConfig().merchantId}};
    // The answer may be a bare word such as v2, which is not valid JSON, so it is asked for as
    // text and examined below.
    options.respostaEmTexto = true;
    const QString texto = QString::fromStdString(
        api().execute(ApiIFoodMethod::get, QStringLiteral("/catalog/v2.0/merchants/:merchant_id/catalog/version"), options)
            .get<std::string>());
    // The version may also come as a JSON text, quotes and all.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(texto.toStdString(), nullptr, false);
    // Parsing with exceptions off gives a discarded value for v2, which is not a string, so the
    // trimmed text is returned. For "v2" in quotes it gives the string without them.
    return json.is_string() ? QString::fromStdString(json.get<std::string>()) : texto.trimmed();
}

void VersaoIFoodService::atualizar() const {
    executarNaLoja(ApiIFoodMethod::post, QStringLiteral("/catalog/v2.0/merchants/:merchant_id/version/upgrade"), {},
                   std::nullopt, {{QStringLiteral("cleanMigration"), QStringLiteral("true")}});
}
