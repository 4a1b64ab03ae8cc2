/*
 * Saves the settings row through the write-through base class and checks a maps key. The post and
 * put hooks send the row to the sync service and merge its answer, and saveOrUpdate settles
 * beforehand which stored row a copy belongs to.
 */
#include "app/modules/rovix/services/rovix_service.h"

#include <QUrl>

namespace rovix_service {

RovixDto comBaseRespondida(RovixDto config, const RovixDto& respondido) {
    config.base = respondido.base;
    return config;
}

}  // namespace rovix_service

RovixDto RovixService::saveOrUpdate(const RovixDto& config) {
    RovixDto linha = config;
    // A base without a creation time marks a copy never saved. It takes the stored row's base, and
    // so its id; with no row yet it goes on unchanged.
    if (linha.base && linha.base->dataHoraCriado.isNull())
        if (const std::optional<RovixDto> armazenado = get()) linha.base = armazenado->base;
    return WriteThroughService::saveOrUpdate(linha);
}

std::optional<RovixDto> RovixService::onPostBaseCentralizada(const RovixDto& config) {
    return rovix_service::comBaseRespondida(config, sinc().post(config));
}

std::optional<RovixDto> RovixService::onPutBaseCentralizada(const RovixDto& config, DatabaseExecutor*) {
    return rovix_service::comBaseRespondida(config, sinc().put(config));
}

bool RovixService::validarChave(const QString& chave) const {
    if (!geoLocalizacaoApi_) return false;
    // Percent-encoded, so a key can only ever be the key and never add to the query.
    const nlohmann::ordered_json resposta = geoLocalizacaoApi_->get(
        QStringLiteral("maps/api/geocode/json?address=Brasil&key=") + QString::fromLatin1(QUrl::toPercentEncoding(chave)));
    // A missing or non-text status becomes "UNKNOWN" and fails; "OK" passes in any letter case.
    const auto status = resposta.find("status");
    const QString texto = status != resposta.end() && status->is_string()
                              ? QString::fromStdString(status->get<std::string>())
                              : QStringLiteral("UNKNOWN");
    return texto.toLower() == QStringLiteral("ok");
}
