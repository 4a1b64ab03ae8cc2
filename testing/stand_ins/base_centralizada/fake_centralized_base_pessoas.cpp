/*
 * Acknowledges two unlinking PUTs without touching a record, and turns company logos sent as byte
 * arrays into Base64 before they are stored. For a logo, answerPessoas rewrites the body and
 * passes the request to answer again, which takes it through the handlers a second time and on to
 * the generic storing.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace fake_centralized_base_pessoas {
namespace {

using Json = nlohmann::ordered_json;

// A company record whose logo came as an array of byte values holds it as Base64 text, the
// form the server answers it in.
void logoEmBase64(Json& record) {
    const auto logo = record.is_object() ? record.find("logoEmpresa") : record.end();
    if (logo == record.end() || !logo->is_array()) return;
    QByteArray bytes;
    // For example, [77, 97, 110] becomes "TWFu". A logo that is already text is skipped above, so
    // a second pass changes nothing.
    for (const Json& byte : *logo) bytes.append(static_cast<char>(byte.get<int>()));
    *logo = bytes.toBase64().toStdString();
}

}  // namespace
}  // namespace fake_centralized_base_pessoas

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerPessoas(const LoopbackRequest& request,
                                                                         const QStringList& parts) {
    namespace f = fake_centralized_base_pessoas;
    const bool put = request.method == QLatin1String("PUT");
    if (put && parts.size() == 3 &&
        ((parts[0] == QLatin1String("entregador") && parts[1] == QLatin1String("desvincular-rovix")) ||
         (parts[0] == QLatin1String("PontoImpressaoConfig") && parts[1] == QLatin1String("desvincular-monitor-kds"))))
        return jsonAnswer(200, f::Json::object());
    const bool escrita = parts.size() == 1 || (parts.size() == 2 && parts[1] == QLatin1String("carga-inicial"));
    if (parts[0] != QLatin1String("dadosempresas") || !escrita || request.method == QLatin1String("GET"))
        return std::nullopt;
    f::Json body = f::Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    const bool lista = body.is_array();
    if (lista)
        for (f::Json& record : body) f::logoEmBase64(record);
    else
        f::logoEmBase64(body);
    const std::string texto = body.dump();
    // This comparison ends the recursion: the converted body equals its own dump on the second
    // pass. A body sent with spaces between its tokens differs too and takes one extra round.
    if (texto == request.body.toStdString()) return std::nullopt;
    LoopbackRequest convertida = request;
    convertida.body = QByteArray::fromStdString(texto);
    return answer(convertida, parts.join(QLatin1Char('/')));
}
