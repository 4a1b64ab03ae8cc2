#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

// The coupon count route: the body must carry "IdCupom" (text), "QtdVezesUtilizada" (integer)
// and "IdDispositivo" (text), in that order, else 400; an unknown coupon is 404. The count
// becomes the coupon's "quantidadeUsoCupom" and the change joins the feed, named after the
// device that sent it.
std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerConfiguracoes(const LoopbackRequest& request,
                                                                               const QStringList& parts) {
    if (parts.size() != 2 || parts[0] != QLatin1String("ConfigCupomDesconto") ||
        parts[1] != QLatin1String("atualizar-quantidade-utilizada") || request.method != QLatin1String("PUT"))
        return std::nullopt;
    const Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    const std::vector<std::string> chaves{"IdCupom", "QtdVezesUtilizada", "IdDispositivo"};
    std::vector<std::string> vistas;
    if (corpo.is_object())
        for (auto it = corpo.begin(); it != corpo.end(); ++it) vistas.push_back(it.key());
    if (vistas != chaves || !corpo.at("IdCupom").is_string() || !corpo.at("QtdVezesUtilizada").is_number_integer() ||
        !corpo.at("IdDispositivo").is_string())
        return jsonAnswer(400, {{"errors", {{"messages", {"Corpo inválido."}}}}});
    Entity* cupons = entityOf(QStringLiteral("ConfigCupomDesconto"));
    Json* cupom = cupons ? find(*cupons, corpo.at("IdCupom").get<std::string>()) : nullptr;
    if (!cupom) return jsonAnswer(404, {{"errors", {{"messages", {"Cupom não encontrado."}}}}});
    (*cupom)["quantidadeUsoCupom"] = corpo.at("QtdVezesUtilizada");
    appendFeed(cupons->nomeEntidade, QString::fromStdString(corpo.at("IdCupom").get<std::string>()), 1,
               QString::fromStdString(corpo.at("IdDispositivo").get<std::string>()));
    return jsonAnswer(200, Json::object());
}
