/*
 * Serves the queries on notes by period, keeps the links between records and shows those links in
 * sale answers. answerNotas stores a posted link through put, under the id of the record it links.
 * inLinkedAnswerForm later searches the same tables by that id and fills idNotaFiscal on the sale
 * and idCupomTroca on its returned items. It rewrites the response body only; the stored sales
 * stay as they are.
 */
#include <QDateTime>
#include <map>

#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace fake_centralized_base_notas {
namespace {

using Json = nlohmann::ordered_json;

// Whether the document was issued within the `meses` months before `agora` (0: any document).
bool noPeriodo(const Json& nota, int meses, const QDateTime& agora) {
    // Zero is tested before the date, so a note without a dataHoraEmissao text counts in the whole
    // set but in no period.
    if (meses == 0) return true;
    const auto emissao = nota.find("dataHoraEmissao");
    if (emissao == nota.end() || !emissao->is_string()) return false;
    const QDateTime quando = QDateTime::fromString(QString::fromStdString(emissao->get<std::string>()), Qt::ISODateWithMs);
    // The limit is inclusive and there is no upper one: with agora on 15 June and meses 3, a note
    // of 15 March at the same time passes, and so does one dated after agora.
    return quando >= agora.addMonths(-meses);
}

}  // namespace
}  // namespace fake_centralized_base_notas

// GET "NotasFiscais/carga-inicial/tamanho": one {"periodoNotas", "tamanho"} for the whole set (0)
// and for 1, 3, 6 and 12 months, each the bytes of those documents' JSON; 204 while there is
// none. GET "NotasFiscais/count/{p}" and "NotasFiscais/carga-inicial/{p}/{o}/offset/{l}/limit":
// the documents of the last p months.
//
// POST "vincularVendaNotaFiscal", "vincularDevolucaoCupomTroca" and
// "vincularDevolucaoFornecedorNotaFiscal": the link is kept under the id of the record it
// links; a second link of the same record answers 409. GET
// "vincularDevolucaoFornecedorNotaFiscal/{id}/exists": {"existe"}, whether the "NotasFiscais"
// records hold that document.
std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerNotas(const LoopbackRequest& request, const QStringList& parts) {
    namespace f = fake_centralized_base_notas;
    using Json = f::Json;
    // The end points that take a link, each with the body field that holds the id of the record
    // being linked.
    static const std::map<QString, const char*> vinculos{{QStringLiteral("vincularVendaNotaFiscal"), "idVenda"},
                                                         {QStringLiteral("vincularDevolucaoCupomTroca"), "idVendaItemDevolvido"},
                                                         {QStringLiteral("vincularDevolucaoFornecedorNotaFiscal"), "idDevolucaoFornecedor"}};
    if (parts.size() == 1 && request.method == QLatin1String("POST") && vinculos.contains(parts[0])) {
        // Parsing is done without exceptions: broken JSON gives a discarded value, which is not an
        // object and so ends in the 400 below.
        Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
        const char* chave = vinculos.at(parts[0]);
        if (!corpo.is_object() || !corpo.contains(chave) || !corpo.at(chave).is_string())
            return jsonAnswer(400, {{"errors", {{"messages", {"Vínculo inválido."}}}}});
        for (const Json& vinculo : records(parts[0]))
            if (vinculo.at("id") == corpo.at(chave))
                return jsonAnswer(409, {{"title", "Conflito"}, {"errors", {{"messages", {"Vínculo já cadastrado."}}}}});
        // This id is what the duplicate check above and doVinculo compare. A body with "idVenda":
        // "v1" is kept with "id": "v1", replacing any id it was sent with.
        corpo["id"] = corpo.at(chave);
        put(parts[0], corpo);
        return jsonAnswer(200, Json::object());
    }
    if (parts.size() == 3 && request.method == QLatin1String("GET") &&
        parts[0] == QLatin1String("vincularDevolucaoFornecedorNotaFiscal") && parts[2] == QLatin1String("exists")) {
        bool existe = false;
        for (const Json& nota : records(QStringLiteral("NotasFiscais")))
            existe = existe || nota.at("id") == parts[1].toStdString();
        return jsonAnswer(200, {{"existe", existe}});
    }
    if (parts.isEmpty() || parts[0] != QLatin1String("NotasFiscais") || request.method != QLatin1String("GET")) return std::nullopt;
    const std::vector<Json> notas = records(QStringLiteral("NotasFiscais"));
    // The clock is read once per request, so all the periods of one answer are measured from the
    // same moment.
    const QDateTime agora = agora_();
    const auto doPeriodo = [&](int meses) {
        std::vector<Json> escolhidas;
        for (const Json& nota : notas)
            if (f::noPeriodo(nota, meses, agora)) escolhidas.push_back(nota);
        return escolhidas;
    };
    if (parts.size() == 3 && parts[1] == QLatin1String("carga-inicial") && parts[2] == QLatin1String("tamanho")) {
        if (notas.empty()) {
            LoopbackResponse semConteudo;
            semConteudo.status = 204;
            return semConteudo;
        }
        Json tamanhos = Json::array();
        // The periods overlap: a note issued two weeks ago counts in all five sums, one of eight
        // months ago only in those for 0 and 12.
        for (const int meses : {0, 1, 3, 6, 12}) {
            double bytes = 0;
            for (const Json& nota : doPeriodo(meses)) bytes += static_cast<double>(nota.dump().size());
            tamanhos.push_back({{"periodoNotas", meses}, {"tamanho", bytes}});
        }
        return jsonAnswer(200, tamanhos);
    }
    if (parts.size() == 3 && parts[1] == QLatin1String("count"))
        return jsonAnswer(200, {{"value", static_cast<qint64>(doPeriodo(parts[2].toInt()).size())}});
    if (parts.size() == 7 && parts[1] == QLatin1String("carga-inicial") && parts[4] == QLatin1String("offset") &&
        parts[6] == QLatin1String("limit")) {
        // A period that is not a number reads as 0 and so selects the whole set.
        const std::vector<Json> escolhidas = doPeriodo(parts[2].toInt());
        Json pagina = Json::array();
        // Paging runs over the chosen notes, not the whole table. An offset at or past their end
        // leaves the page empty, still with status 200.
        for (std::size_t i = static_cast<std::size_t>(parts[3].toInt());
             i < escolhidas.size() && pagina.size() < static_cast<std::size_t>(parts[5].toInt()); ++i)
            pagina.push_back(escolhidas[i]);
        return jsonAnswer(200, pagina);
    }
    return std::nullopt;
}

// Takes one sale or a list of them. Other end points, other statuses and bodies that do not parse
// go back unchanged.
LoopbackResponse FakeCentralizedBaseStore::inLinkedAnswerForm(const QString& endPoint, LoopbackResponse response) const {
    using Json = fake_centralized_base_notas::Json;
    if (endPoint != QLatin1String("vendas") || response.status != 200) return response;
    Json body = Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    if (body.is_discarded()) return response;
    // The value `chave` of the link kept under `id`, none without one.
    const auto doVinculo = [this](const char* vinculos, const Json& id, const char* chave) -> std::optional<Json> {
        const auto found = entities_.find(QString::fromLatin1(vinculos));
        if (found == entities_.end() || !id.is_string()) return std::nullopt;
        // A link that lacks `chave` gives a JSON null, which is then written into the sale;
        // nullopt, for no link at all, leaves the sale's field alone.
        for (const Json& vinculo : found->second.records)
            if (vinculo.value("id", Json()) == id) return vinculo.value(chave, Json());
        return std::nullopt;
    };
    const auto vincular = [&](Json& venda) {
        if (!venda.is_object()) return;
        if (std::optional<Json> nota = doVinculo("vincularVendaNotaFiscal", venda.value("id", Json()), "idNotaFiscal"))
            venda["idNotaFiscal"] = std::move(*nota);
        const auto devolvidos = venda.find("vendaItensDevolvidos");
        if (devolvidos == venda.end() || !devolvidos->is_array()) return;
        // Voucher links are keyed by the returned item's own id, not by the sale's, so each item
        // is looked up separately.
        for (Json& devolvido : *devolvidos)
            if (devolvido.is_object())
                if (std::optional<Json> cupom = doVinculo("vincularDevolucaoCupomTroca", devolvido.value("id", Json()), "idCupomTroca"))
                    devolvido["idCupomTroca"] = std::move(*cupom);
    };
    if (body.is_array())
        for (Json& venda : body) vincular(venda);
    else
        vincular(body);
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}
