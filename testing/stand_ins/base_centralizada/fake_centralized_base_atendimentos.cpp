/*
 * Answers the table-session and version-check routes of the fake store, and offers two helpers
 * that delete a sale or add many at once. A request comes with its path already split in parts; a
 * route that does not match gives nullopt, which sets "not handled here" apart from a real answer.
 * answerAtendimentos first works out which sessions are open, from those nested in sales and those
 * stored on their own, and its routes then read that one list. The two helpers pair a change to
 * the stored sales with a feed entry.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace fake_centralized_base_atendimentos {
namespace {

using Json = nlohmann::ordered_json;

// A missing key and an explicit null count the same, so a record without "dataHoraDeletado" is as
// live as one that carries null there.
bool ausente(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() || found->is_null();
}

// Gives an empty string for a missing or non-text value instead of throwing, so ids can be
// compared without checking their type first.
std::string texto(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Makes identifiers comparable: " mesa 7 " and "MESA 7" become equal, while spaces inside the text
// still count.
QString normalizado(const std::string& identificador) { return QString::fromStdString(identificador).trimmed().toUpper(); }

}  // namespace
}  // namespace fake_centralized_base_atendimentos

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerAtendimentos(const LoopbackRequest& request,
                                                                              const QStringList& parts) {
    namespace f = fake_centralized_base_atendimentos;
    using Json = f::Json;
    const bool vendas = parts.size() == 3 && parts[0] == QLatin1String("vendas") &&
                        (parts[1] == QLatin1String("atendimento-da-mesa") || parts[1] == QLatin1String("atendimento-da-comanda"));
    const bool atendimentos = parts.size() == 3 && parts[0] == QLatin1String("vendaAtendimento") &&
                              (parts[1] == QLatin1String("disponivel") || parts[1] == QLatin1String("exists"));
    if (!vendas && !atendimentos) return std::nullopt;

    // The open sessions, each with its sale when the store holds one.
    const std::vector<Json> vendasGuardadas = records(QStringLiteral("vendas"));
    // The pointer leads into vendasGuardadas, so that list must stay unchanged for as long as
    // abertos is in use.
    const auto vendaDe = [&](const std::string& idVenda) -> const Json* {
        for (const Json& venda : vendasGuardadas)
            if (f::texto(venda, "id") == idVenda) return &venda;
        return nullptr;
    };
    std::vector<std::pair<Json, const Json*>> abertos;
    // Decides whether a session is open. It must be an object, not deleted and not listed yet; the
    // first one seen under an id wins.
    const auto considerar = [&](const Json& atendimento) {
        if (!atendimento.is_object() || !f::ausente(atendimento, "dataHoraDeletado")) return;
        for (const auto& [visto, venda] : abertos)
            if (f::texto(visto, "id") == f::texto(atendimento, "id")) return;
        const Json* venda = vendaDe(f::texto(atendimento, "idVenda"));
        // A deleted or finished sale closes its session. A session whose sale is not in the store
        // stays open, with a null sale beside it.
        if (venda && (!f::ausente(*venda, "dataHoraDeletado") || !f::ausente(*venda, "dataHoraFinalizada"))) return;
        abertos.emplace_back(atendimento, venda);
    };
    for (const Json& venda : vendasGuardadas) {
        const auto nested = venda.find("vendaAtendimento");
        if (nested == venda.end() || !nested->is_object()) continue;
        // Works on a copy, because the session may gain an "idVenda" below that the stored sale
        // must not show.
        Json atendimento = *nested;
        // Without the sale's id filled in, considerar could not find the enclosing sale and would
        // miss that it is deleted or finished.
        if (f::ausente(atendimento, "idVenda")) atendimento["idVenda"] = f::texto(venda, "id");
        considerar(atendimento);
    }
    // Sessions stored on their own come second, so when both forms share an id the one nested in
    // the sale is kept.
    for (const Json& atendimento : records(QStringLiteral("vendaAtendimento"))) considerar(atendimento);

    if (vendas) {
        if (request.method != QLatin1String("GET")) return std::nullopt;
        const char* chave = parts[1] == QLatin1String("atendimento-da-mesa") ? "idMesa" : "idComanda";
        // Sessions without a known sale are passed over here, since the answer is the sale itself.
        // When no sale matches, the answer is 204 and not 404.
        for (const auto& [atendimento, venda] : abertos)
            if (venda && f::texto(atendimento, chave) == parts[2].toStdString()) return jsonAnswer(200, *venda);
        LoopbackResponse semConteudo;
        semConteudo.status = 204;
        return semConteudo;
    }
    if (parts[1] == QLatin1String("disponivel") && parts[2] == QLatin1String("identificador") &&
        request.method == QLatin1String("POST")) {
        // Parsing with exceptions off turns malformed text into a discarded value; that is not an
        // object, so it ends in the 400 below.
        const Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
        if (!corpo.is_object() || !corpo.contains("identificador") || !corpo.at("identificador").is_string())
            return jsonAnswer(400, {{"errors", {{"messages", {"Identificador não informado."}}}}});
        const QString pedido = f::normalizado(corpo.at("identificador").get<std::string>());
        bool disponivel = true;
        // One open session with the same normalised identifier is enough to make it taken: with
        // "M1" open, a request for "m1 " answers false.
        for (const auto& [atendimento, venda] : abertos)
            if (f::normalizado(f::texto(atendimento, "identificador")) == pedido) disponivel = false;
        return jsonAnswer(200, {{"disponivel", disponivel}});
    }
    if (parts[1] == QLatin1String("exists") && request.method == QLatin1String("GET") &&
        (parts[2] == QLatin1String("atendimento-aberto") || parts[2] == QLatin1String("atendimento-aberto-mesa-comanda"))) {
        // The longer route counts a session only if it is tied to a table or a tab; the shorter
        // one accepts an open session of either kind or of neither.
        const bool soMesaOuComanda = parts[2] == QLatin1String("atendimento-aberto-mesa-comanda");
        bool existe = false;
        for (const auto& [atendimento, venda] : abertos)
            if (!soMesaOuComanda || !f::ausente(atendimento, "idMesa") || !f::ausente(atendimento, "idComanda")) existe = true;
        return jsonAnswer(200, {{"exists", existe}});
    }
    return std::nullopt;
}

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerVersoes(const LoopbackRequest& request,
                                                                         const QStringList& parts) {
    namespace f = fake_centralized_base_atendimentos;
    using Json = f::Json;
    if (parts != QStringList{QStringLiteral("helpers"), QStringLiteral("validar"), QStringLiteral("versoes"),
                             QStringLiteral("mesa-venda-atendimento")} ||
        request.method != QLatin1String("POST"))
        return std::nullopt;
    const Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    // The keys are compared as a sequence, and ordered_json keeps them as sent, so a body with the
    // right keys in another order is also refused. Once this check has passed, corpo.at on these
    // names cannot throw.
    static const std::vector<std::string> kChaves = {"idMesa",      "idComanda",          "versaoMesa",
                                                     "idVenda",     "versaoVenda",        "idVendaAtendimento",
                                                     "versaoVendaAtendimento"};
    std::vector<std::string> chaves;
    if (corpo.is_object())
        for (const auto& [chave, valor] : corpo.items()) chaves.push_back(chave);
    if (chaves != kChaves) return jsonAnswer(400, {{"errors", {{"messages", {"Corpo inválido."}}}}});
    // Each id sent beside its version, against the record the store holds under it.
    const auto confere = [&](const char* endPoint, const char* chaveId, const char* chaveVersao) {
        if (f::ausente(corpo, chaveId)) return true;
        const std::string id = f::texto(corpo, chaveId);
        for (const Json& record : records(QString::fromLatin1(endPoint)))
            if (f::texto(record, "id") == id) return record.value("versao", Json()) == corpo.at(chaveVersao);
        return true;
    };
    if (confere("mesaConfig", "idMesa", "versaoMesa") && confere("vendas", "idVenda", "versaoVenda") &&
        confere("vendaAtendimento", "idVendaAtendimento", "versaoVendaAtendimento"))
        return jsonAnswer(200, Json::object());
    // Without a configured message the 423 goes out with no body; with one, the text travels in
    // the usual "errors" shape.
    if (!mensagemVersoes_) {
        LoopbackResponse semMensagem;
        semMensagem.status = 423;
        return semMensagem;
    }
    return jsonAnswer(423, {{"errors", {{"messages", {*mensagemVersoes_}}}}});
}

// Marks the sale as deleted and keeps the record, so readers have to check "dataHoraDeletado". An
// unknown id changes nothing and adds no feed entry.
void FakeCentralizedBaseStore::deleteSale(const QString& id, const QString& idDispositivo) {
    Entity* vendas = entityOf(QStringLiteral("vendas"));
    Json* venda = vendas ? find(*vendas, id.toStdString()) : nullptr;
    if (!venda) return;
    // Both dates take this one instant. A sale without "versao" counts as version 1 and becomes 2;
    // one at 4 becomes 5.
    const std::string agora = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
    (*venda)["dataHoraDeletado"] = agora;
    (*venda)["dataHoraUltimaAlteracao"] = agora;
    (*venda)["versao"] = venda->value("versao", 1) + 1;
    appendFeed(vendas->nomeEntidade, id, 1, idDispositivo);
}

QStringList FakeCentralizedBaseStore::appendSalesBurst(const std::function<Json(int)>& venda, int total,
                                                       const QString& idDispositivo) {
    Entity* vendas = entityOf(QStringLiteral("vendas"));
    QStringList ids;
    if (!vendas) return ids;
    // The callback gets 0 up to total - 1, and the ids come back in that same order.
    for (int n = 0; n < total; ++n) {
        Json registro = venda(n);
        // The id has to be read before the record is moved into the store on the next line.
        const QString id = QString::fromStdString(fake_centralized_base_atendimentos::texto(registro, "id"));
        vendas->records.push_back(std::move(registro));
        appendFeed(vendas->nomeEntidade, id, 0, idDispositivo);
        ids << id;
    }
    return ids;
}
