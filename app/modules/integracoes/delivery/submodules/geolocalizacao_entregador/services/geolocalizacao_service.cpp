/*
 * Turns an address into coordinates, from the local table when it is known and otherwise from the
 * map service, and fetches a driver's current position from the Rovix API. A geocoder answer is
 * reduced to its most precise result, joined to the normalised parts of the address asked for, and
 * saved if its status allows. Driver positions are never stored. The JSON helpers tolerate missing
 * fields, while a result without a precision or a driver without coordinates raises an exception.
 */
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/geolocalizacao_service.h"

#include <QUrl>
#include <algorithm>

#include "app/modules/rovix/api/entregador_api.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace geolocalizacao_service {

using Json = nlohmann::ordered_json;

// Gives an empty text when the value is not an object, lacks the key or holds something other than
// a text, so callers need no checks of their own.
QString texto(const Json& objeto, const char* chave) {
    const auto valor = objeto.is_object() ? objeto.find(chave) : objeto.end();
    return valor != objeto.end() && valor->is_string() ? QString::fromStdString(valor->get<std::string>()) : QString();
}

double numero(const Json& objeto, const char* chave) {
    const auto valor = objeto.is_object() ? objeto.find(chave) : objeto.end();
    return valor != objeto.end() && valor->is_number() ? valor->get<double>() : 0;
}

// The address as typed, its parts joined with ", " (a missing one empty), for the query.
QString enderecoDigitado(const EnderecoDto& e) {
    // The list always has five items, so a missing part leaves its separator: without a state the
    // text ends as "Rua do Cliente, 10, Centro, Bauru, ".
    return QStringList{e.logradouro, e.numero, e.bairro, e.cidade ? e.cidade->descricao : QString(),
                       e.cidade ? e.cidade->siglaEstado : QString()}
        .join(QStringLiteral(", "));
}

// The best result: each one's precision must be a text; an unknown one counts as APPROXIMATE.
std::optional<GeolocalizacaoDto> melhor(const Json& resultados) {
    QList<GeolocalizacaoDto> lidos;
    for (const Json& resultado : resultados) {
        // The key is checked first because reading an absent key from a const JSON object is
        // undefined behaviour.
        const Json geometria = resultado.is_object() && resultado.contains("geometry") ? resultado["geometry"] : Json();
        const auto tipo = geometria.is_object() ? geometria.find("location_type") : geometria.end();
        // One result without a textual precision rejects the whole answer, and nothing gets
        // stored.
        if (tipo == geometria.end() || !tipo->is_string())
            throw AppException(QStringLiteral("Resposta do serviço de mapas sem o tipo de localização."));
        const Json local = geometria.contains("location") ? geometria["location"] : Json();
        QString nome = QString::fromStdString(tipo->get<std::string>());
        // Any type without a rank of its own is replaced here, so this is also the name that
        // reaches the table.
        if (GeolocalizacaoService::rank(nome) == 99) nome = QStringLiteral("APPROXIMATE");
        lidos << GeolocalizacaoDto(numero(local, "lat"), numero(local, "lng"), nome);
    }
    if (lidos.isEmpty()) return std::nullopt;
    // The sort must be stable to keep the geocoder's order among equals: with ranks 99, 2, 2 the
    // first of the two 2s wins.
    std::stable_sort(lidos.begin(), lidos.end(), [](const GeolocalizacaoDto& a, const GeolocalizacaoDto& b) {
        return GeolocalizacaoService::rank(a.locationType) < GeolocalizacaoService::rank(b.locationType);
    });
    return lidos.first();
}

}  // namespace geolocalizacao_service

int GeolocalizacaoService::rank(const QString& locationType) {
    if (locationType == QLatin1String("ROOFTOP")) return 1;
    if (locationType == QLatin1String("RANGE_INTERPOLATED")) return 2;
    if (locationType == QLatin1String("GEOMETRIC_CENTER")) return 3;
    return 99;
}

GeolocalizacaoDto GeolocalizacaoService::getGeolocalizacaoPorEndereco(const EnderecoDto& endereco, const QString& chave) {
    using namespace geolocalizacao_service;
    // A stored row answers before the key or the network is used, even one saved at 0, 0 for an
    // address that was not found.
    if (std::optional<GeolocalizacaoDto> guardado = repository().buscarEndereco(endereco)) return *guardado;

    // Spaces as "+", everything with a meaning in a query encoded: the address is only data.
    const QString consulta = QString::fromLatin1(QUrl::toPercentEncoding(enderecoDigitado(endereco), " ")).replace(u' ', u'+');
    // "Rua do Cliente, 10" goes out as "Rua+do+Cliente%2C+10". A "+" that was typed is already
    // "%2B" by then, so it cannot be mistaken for a space.
    const Json resposta = api_->get(QStringLiteral("maps/api/geocode/json?address=") + consulta + QStringLiteral("&key=") +
                                    QString::fromLatin1(QUrl::toPercentEncoding(chave)));
    const Json resultados = resposta.is_object() && resposta.contains("results") && resposta["results"].is_array()
                                ? resposta["results"]
                                : Json::array();
    // The parts come from the address asked for, not from the geocoder's answer, so the next
    // lookup of the same address finds this row.
    GeolocalizacaoDto registro = GeolocalizacaoRepositoryLocal::partesNormalizadas(endereco);
    if (const std::optional<GeolocalizacaoDto> achado = melhor(resultados)) {
        registro.latitude = achado->latitude;
        registro.longitude = achado->longitude;
        registro.locationType = achado->locationType;
    } else {
        registro.locationType = QStringLiteral("");
    }
    const QString status = texto(resposta, "status");
    // An answer without a status reads as empty text and is not stored either. Returning before
    // the save is what makes the next call ask again.
    if (status != QLatin1String("OK") && status != QLatin1String("ZERO_RESULTS")) return GeolocalizacaoDto(0, 0, QStringLiteral(""));
    // A fresh id makes this a new row; the dates are left empty here.
    registro.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    return saveOrUpdate(registro);
}

GeolocalizacaoDto GeolocalizacaoService::getLocalizacaoEntregador(const QString& idVinculacao) {
    // The link id is data: encoded, it stays one path segment.
    const nlohmann::ordered_json resposta = EntregadorApi::get(
        QStringLiteral("Localizacao/entregador/") + QString::fromLatin1(QUrl::toPercentEncoding(idVinculacao)), {}, true);
    // Coordinates must be present and numeric. Reading a missing one as 0 would put the driver at
    // a real but wrong place, so this throws instead.
    const auto lat = resposta.is_object() ? resposta.find("lat") : resposta.end();
    const auto lon = resposta.is_object() ? resposta.find("lon") : resposta.end();
    if (lat == resposta.end() || lon == resposta.end() || !lat->is_number() || !lon->is_number())
        throw AppException(QStringLiteral("Localização do entregador não informada pelo Rovix."));
    return GeolocalizacaoDto(lat->get<double>(), lon->get<double>());
}
