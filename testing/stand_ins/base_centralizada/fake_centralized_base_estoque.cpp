/*
 * Answers the stock routes of the fake store and reshapes some answers given for stored records.
 * answerEstoque picks the route and hands entry finishing and invoice deletion to their own
 * methods; most writes go through guardarEntregue, which stamps a record and inserts or replaces
 * it. Entries are stored flat, with the ids of supplier and invoice, while answers carry those
 * records whole, so the two forms must not be mixed up. Three routes call a hook before they look
 * at the body or change data, and settings on the store choose variations of the normal answer.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

#include <QDateTime>
#include <QUuid>
#include <stdexcept>

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerEstoque(const LoopbackRequest& request,
                                                                         const QStringList& parts) {
    const bool finalizacaoEntrada = parts.size() == 1 && parts[0] == QLatin1String("estoqueFinalizacaoEntrada");
    // Parsed before the route is known, because the choice below depends on the content. Missing
    // or malformed JSON gives a discarded value, which the is_object tests turn away.
    const Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    // Only an invoice PUT that carries a deletion date is handled here; other invoice PUTs return
    // nullopt. The is_object test must precede value, which throws on anything but an object.
    if (request.method == QLatin1String("PUT") && parts.size() == 1 && parts[0] == QLatin1String("notaFiscalCompra") &&
        corpo.is_object() && !corpo.value("dataHoraDeletado", Json()).is_null())
        return answerExclusaoNotaFiscalCompra(corpo);
    // From here on, unless it is the finishing of an entry, parts has exactly two elements, so the
    // code below can read parts[0] and parts[1].
    if (request.method != QLatin1String("POST") || (parts.size() != 2 && !finalizacaoEntrada)) return std::nullopt;
    if (finalizacaoEntrada) return answerFinalizacaoEntrada(corpo);
    if (parts[0] == QLatin1String("produtofornecedor") && parts[1] == QLatin1String("desvincular")) {
        if (!corpo.is_object() || !corpo.contains("idProduto"))
            return jsonAnswer(400, {{"errors", {{"messages", {"Produto não informado."}}}}});
        // The link is optional: with no text id, or one the store does not hold, nothing is marked
        // and the answer is still 200.
        const Json& idLink = corpo.contains("idProdutoFornecedor") ? corpo.at("idProdutoFornecedor") : Json();
        if (Entity* links = entityOf(QStringLiteral("produtofornecedor")); links && idLink.is_string())
            if (Json* link = find(*links, idLink.get<std::string>()))
                (*link)["dataHoraDeletado"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        return jsonAnswer(200, Json::object());
    }
    // True only for a key that is present and holds an object; it guards the later corpo.at calls,
    // which throw on a missing key.
    const auto objeto = [&corpo](const char* key) { return corpo.is_object() && corpo.contains(key) && corpo.at(key).is_object(); };
    if (parts[0] == QLatin1String("produtofornecedor") && parts[1] == QLatin1String("vincular")) {
        if (!objeto("produtoFornecedor") || !corpo.contains("idProduto") || !corpo.at("idProduto").is_string())
            return jsonAnswer(400, {{"errors", {{"messages", {"Vínculo inválido."}}}}});
        Json resposta = Json::object();
        // The barcode is stored and answered only when it was sent as an object, and it comes
        // before the link in the answer.
        if (objeto("codigoBarras")) resposta["codigoBarras"] = guardarEntregue("codigosBarras", corpo.at("codigoBarras"));
        resposta["produtoFornecedor"] = guardarEntregue("produtofornecedor", corpo.at("produtoFornecedor"));
        return jsonAnswer(200, resposta);
    }
    if (parts[0] == QLatin1String("produtofornecedor") && parts[1] == QLatin1String("cadastrar")) {
        if (!objeto("produto") || !objeto("produtoFornecedor"))
            return jsonAnswer(400, {{"errors", {{"messages", {"Cadastro inválido."}}}}});
        // Members of a braced list are evaluated from left to right, so the product is stored
        // before the link to its supplier.
        return jsonAnswer(200, {{"produto", guardarEntregue("produtos", corpo.at("produto"))},
                                {"produtoFornecedor", guardarEntregue("produtofornecedor", corpo.at("produtoFornecedor"))}});
    }
    if (parts[0] == QLatin1String("notaFiscalCompra") && parts[1] == QLatin1String("notasConsultadas")) {
        if (!objeto("dfeConfig") || !corpo.contains("notasFiscais") || !corpo.at("notasFiscais").is_array())
            return jsonAnswer(400, {{"errors", {{"messages", {"Notas consultadas inválidas."}}}}});
        Json notas = Json::array();
        // The answer lists the invoices in the order sent. If two share an id, the later one
        // replaces the earlier in the store, yet both are answered.
        for (const Json& nota : corpo.at("notasFiscais")) notas.push_back(guardarEntregue("notaFiscalCompra", nota));
        return jsonAnswer(200, {{"notasFiscais", notas}, {"dfeConfig", guardarEntregue("dfeconfig", corpo.at("dfeConfig"))}});
    }
    if (parts[0] == QLatin1String("balancoEstoque") && parts[1] == QLatin1String("finalizar")) {
        // The hook runs before validation, so it fires for a body that is then refused with 400
        // too.
        if (onFinishingCount_) onFinishingCount_();
        if (!corpo.is_object() || !corpo.contains("id") || !corpo.at("id").is_string())
            return jsonAnswer(400, {{"errors", {{"messages", {"Balanço inválido."}}}}});
        // The count is taken as sent, except that the status and the change date are set here
        // whatever the body says.
        Json balanco = corpo;
        balanco["status"] = 1;
        balanco["dataHoraUltimaAlteracao"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        if (Entity* balancos = entityOf(QStringLiteral("balancoEstoque"))) {
            if (Json* guardado = find(*balancos, balanco.at("id").get<std::string>()))
                *guardado = balanco;
            else
                balancos->records.push_back(balanco);
        }
        // The adjustments come from a setting on the store, not from the items counted, and are
        // not written to the store here.
        return jsonAnswer(200, {{"balancoEstoque", balanco}, {"ajustesEstoque", finishingCountAdjustments_}});
    }
    return std::nullopt;
}

// Makes the first dfeconfig record look as if another device had made the query the given number
// of minutes ago. Time comes from agora_, not straight from the system clock as elsewhere in these
// methods.
void FakeCentralizedBaseStore::setDfeConsultadaPorOutroDispositivo(int minutos) {
    Entity* estados = entityOf(QStringLiteral("dfeconfig"));
    // Throws instead of returning quietly, so a test whose store lacks this entity fails at the
    // setup and not later for an unclear reason.
    if (!estados) throw std::logic_error("dfeconfig is not served");
    const QDateTime consulta = agora_().addSecs(-60LL * minutos);
    const auto texto = [](const QDateTime& hora) { return hora.toString(Qt::ISODateWithMs).toStdString(); };
    // A record is created only when there is none. An existing one keeps its "ultNSU" and
    // "maxNSU", and just the three fields below change.
    if (estados->records.empty()) {
        estados->records.push_back({{"id", "5b0d7c2e-8f4a-11f0-9d3b-0242ac120002"},
                                    {"dataHoraCriado", texto(consulta)},
                                    {"dataHoraDeletado", nullptr},
                                    {"dataHoraUltimaAlteracao", nullptr},
                                    {"ultNSU", 0},
                                    {"maxNSU", 0},
                                    {"dataHoraProximaConsulta", nullptr},
                                    {"idDispositivo", nullptr}});
    }
    Json& estado = estados->records.front();
    estado["dataHoraUltimaAlteracao"] = texto(consulta);
    // The next query is due one hour after the last one. At 12:00 with minutos 20 the last is
    // 11:40 and the next 12:40; with 90 they are 10:30 and 11:30, so the wait is already over.
    estado["dataHoraProximaConsulta"] = texto(consulta.addSecs(60 * 60));
    estado["idDispositivo"] = "9e2f4b6a-1c3d-4e5f-8a7b-6c5d4e3f2a1b";
}

// Takes the record by value, stamps the copy, and replaces the stored record with the same id or
// appends a new one. It returns the stamped copy even if the entity is not served, so callers can
// put the result straight into an answer. It adds no feed entry itself.
FakeCentralizedBaseStore::Json FakeCentralizedBaseStore::guardarEntregue(const char* endPoint, Json record) {
    record["dataHoraUltimaAlteracao"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
    if (Entity* entity = entityOf(QString::fromLatin1(endPoint))) {
        if (Json* existing = find(*entity, record.value("id", std::string())))
            *existing = record;
        else
            entity->records.push_back(record);
    }
    return record;
}

LoopbackResponse FakeCentralizedBaseStore::answerFinalizacaoEntrada(const Json& corpo) {
    if (onFinishingEntry_) onFinishingEntry_();
    const auto recusa = [](const char* mensagem) { return jsonAnswer(400, {{"errors", {{"messages", {mensagem}}}}}); };
    // The body must have exactly these keys in this order. "idEntradaOld" has to be present,
    // though its value is not read here.
    static const std::vector<std::string> chaves{"idDispositivo", "entrada",    "produtosGerenciaCusto",
                                                 "ajustesEstoque", "fornecedor", "idEntradaOld"};
    std::vector<std::string> recebidas;
    if (corpo.is_object())
        for (auto it = corpo.begin(); it != corpo.end(); ++it) recebidas.push_back(it.key());
    // The key comparison comes first, so the at calls after it cannot meet a missing key.
    if (recebidas != chaves || !corpo.at("entrada").is_object() || !corpo.at("produtosGerenciaCusto").is_array() ||
        !corpo.at("ajustesEstoque").is_array() || !corpo.at("entrada").value("itens", Json()).is_array())
        return recusa("Finalização de entrada inválida.");
    // Every record is written by the device that sends the finishing.
    const Json& dispositivo = corpo.at("idDispositivo");
    // A record without "idDispositivo" yields null, which differs from the required non-empty
    // text, so one such item or adjustment refuses the whole finishing. Nothing has been stored at
    // that point.
    bool doDispositivo = dispositivo.is_string() && !dispositivo.get<std::string>().empty() &&
                         corpo.at("entrada").value("idDispositivo", Json()) == dispositivo;
    for (const Json& item : corpo.at("entrada").at("itens")) doDispositivo = doDispositivo && item.value("idDispositivo", Json()) == dispositivo;
    for (const Json& ajuste : corpo.at("ajustesEstoque")) doDispositivo = doDispositivo && ajuste.value("idDispositivo", Json()) == dispositivo;
    // A null supplier is allowed and is then left out of the device check.
    if (corpo.at("fornecedor").is_object())
        doDispositivo = doDispositivo && corpo.at("fornecedor").value("idDispositivo", Json()) == dispositivo;
    if (!doDispositivo) return recusa("Dispositivo da finalização inválido.");
    // In this mode the body is fully checked, but nothing is stored and the answer is an empty
    // object.
    if (finalizacaoEntrada_ == FinalizacaoEntrada::semEntrada) return jsonAnswer(200, Json::object());

    const std::string agora = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
    const Json fornecedor = corpo.at("fornecedor").is_object() ? guardarEntregue("fornecedores", corpo.at("fornecedor")) : Json();
    // The entry as the base answers it: its supplier and invoice whole in place of their ids,
    // the invoice the one the base holds, entered by the entry's operator.
    const Json& enviada = corpo.at("entrada");
    Json entrada = Json::object();
    // Rebuilt key by key so that the order survives: id, idFornecedor, itens becomes id,
    // fornecedor, itens.
    for (auto it = enviada.begin(); it != enviada.end(); ++it) {
        if (it.key() == "idFornecedor") {
            entrada["fornecedor"] = fornecedor;
        } else if (it.key() == "idNotaFiscalCompra") {
            // Skipping here drops the invoice from the answer and also leaves the stored invoice
            // unchanged.
            if (finalizacaoEntrada_ == FinalizacaoEntrada::semNotaFiscal) continue;
            Json nota = nullptr;
            // The invoice is changed inside the store and copied afterwards, so the answer shows
            // the new values. With an id that is unknown or not text, "notaFiscalCompra" is
            // answered as null.
            if (Entity* notas = entityOf(QStringLiteral("notaFiscalCompra")); notas && it.value().is_string())
                if (Json* guardada = find(*notas, it.value().get<std::string>())) {
                    (*guardada)["situacao"] = 3;
                    (*guardada)["idOperador"] = enviada.value("idOperador", Json());
                    (*guardada)["dataHoraUltimaAlteracao"] = agora;
                    nota = *guardada;
                }
            entrada["notaFiscalCompra"] = nota;
        } else {
            entrada[it.key()] = it.value();
        }
    }
    // Stores the entry as sent, with its ids, and not the nested answer:
    // answerExclusaoNotaFiscalCompra finds entries by "idNotaFiscalCompra", and inAnswerForm needs
    // the ids to nest them on reading.
    guardarEntregue("entrada", enviada);
    entrada["dataHoraUltimaAlteracao"] = agora;
    Json ajustes = corpo.at("ajustesEstoque");
    // Adds a copy of the first adjustment that points to an entry unknown to the sender: two sent
    // become three answered. With an empty list there is nothing to copy, and the answer stays as
    // usual.
    if (finalizacaoEntrada_ == FinalizacaoEntrada::ajusteDeEntradaAusente && !ajustes.empty()) {
        Json alheio = ajustes.front();
        alheio["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        alheio["idEntrada"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        ajustes.push_back(alheio);
    }
    for (Json& ajuste : ajustes) {
        // Fills in a missing or null creation date and leaves a sent one alone. This touches the
        // answer; the adjustments are not stored by this method.
        if (ajuste.value("dataHoraCriado", Json()).is_null()) ajuste["dataHoraCriado"] = agora;
    }
    Json resposta = {{"entrada", entrada}};
    // Only the top-level supplier is left out in that mode; the one nested in the entry remains.
    if (finalizacaoEntrada_ != FinalizacaoEntrada::semFornecedor) resposta["fornecedor"] = fornecedor;
    resposta["ajustesEstoque"] = ajustes;
    return jsonAnswer(200, resposta);
}

LoopbackResponse FakeCentralizedBaseStore::answerExclusaoNotaFiscalCompra(const Json& nota) {
    if (onDeletingInvoice_) onDeletingInvoice_();
    const Json& id = nota.value("id", Json());
    // Checked before anything is stored, so a refused deletion leaves the invoice and its entries
    // as they were.
    if (!id.is_string()) return jsonAnswer(400, {{"errors", {{"messages", {"Nota fiscal inválida."}}}}});
    const std::string agora = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
    const Json guardada = guardarEntregue("notaFiscalCompra", nota);
    Json ajustes = Json::array();
    if (Entity* entradas = entityOf(QStringLiteral("entrada"))) {
        for (Json& entrada : entradas->records) {
            // Entries already deleted are skipped, so deleting the same invoice again does not
            // produce their adjustments a second time.
            if (entrada.value("idNotaFiscalCompra", Json()) != id || !entrada.value("dataHoraDeletado", Json()).is_null()) continue;
            entrada["dataHoraDeletado"] = agora;
            // One adjustment per item takes the entered quantity back out: an item with 5 gives
            // -5, and an item without a quantity counts as 0. They go into the answer and are not
            // added to the store here.
            for (const Json& item : entrada.value("itens", Json::array()))
                ajustes.push_back({{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                                   {"dataHoraCriado", agora},
                                   {"dataHoraDeletado", nullptr},
                                   {"idDispositivo", nota.value("idDispositivo", Json())},
                                   {"idProduto", item.value("idProduto", Json())},
                                   {"qtdAjuste", -item.value("quantidade", 0.0)},
                                   {"idEntrada", entrada.value("id", Json())}});
        }
    }
    Json resposta = Json::object();
    // The setting decides only whether the answer shows the invoice; it has been stored by now in
    // either case.
    if (exclusaoComNotaFiscal_) resposta["notaFiscalCompra"] = guardada;
    resposta["ajustesEstoque"] = ajustes;
    return jsonAnswer(200, resposta);
}

// Turns a flat stored record, or a list of them, into the nested answer form. It works on the
// response body alone, so the store keeps its ids. Other endpoints and answers that are not 200
// pass through unchanged.
LoopbackResponse FakeCentralizedBaseStore::inAnswerForm(const QString& endPoint, LoopbackResponse response) const {
    const bool entradas = endPoint == QLatin1String("entrada");
    if ((!entradas && endPoint != QLatin1String("devolucaoFornecedor")) || response.status != 200) return response;
    Json body = Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    // Looks a record up by id and gives null if the entity is not served, the id is not text or
    // nothing matches, so the nested key is present even then.
    const auto held = [this](const char* store, const Json& id) -> Json {
        const auto found = entities_.find(QString::fromLatin1(store));
        if (found == entities_.end() || !id.is_string()) return nullptr;
        for (const Json& record : found->second.records)
            if (record.value("id", Json()) == id) return record;
        return nullptr;
    };
    const auto nest = [&](Json& record) {
        // "idFornecedor" is the sign of a flat record; anything without it is left whole,
        // including its invoice id.
        if (!record.is_object() || !record.contains("idFornecedor")) return;
        Json nested = Json::object();
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (it.key() == "idFornecedor")
                nested["fornecedor"] = held("fornecedores", it.value());
            else if (entradas && it.key() == "idNotaFiscalCompra")
                nested["notaFiscalCompra"] = held("notaFiscalCompra", it.value());
            else
                nested[it.key()] = it.value();
        }
        record = std::move(nested);
    };
    if (body.is_array())
        for (Json& record : body) nest(record);
    else
        nest(body);
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}

// Widens the answer to a PUT that deletes an entry: the entry moves under "entrada", and reversals
// of its adjustments are added. An ordinary update, whose "dataHoraDeletado" is null, passes
// through as it came.
LoopbackResponse FakeCentralizedBaseStore::inExclusaoEntradaAnswerForm(const LoopbackRequest& request, const QString& endPoint,
                                                                       LoopbackResponse response) {
    if (endPoint != QLatin1String("entrada") || request.method != QLatin1String("PUT") || response.status != 200) return response;
    const Json entrada = Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    if (!entrada.is_object() || entrada.value("dataHoraDeletado", Json()).is_null()) return response;
    Json resposta = {{"entrada", entrada}};
    if (Entity* ajustes = entityOf(QStringLiteral("AjusteEstoque"))) {
        const std::string agora = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
        Json reversoes = Json::array();
        for (const Json& ajuste : ajustes->records) {
            // Takes the live adjustments of this entry; deleted ones have nothing left to reverse.
            if (ajuste.value("idEntrada", Json()) != entrada.value("id", Json()) || !ajuste.value("dataHoraDeletado", Json()).is_null())
                continue;
            // The reversal copies the adjustment, so product and entry stay the same, and then
            // gets its own id, new dates and the opposite quantity: 10 becomes -10.
            Json reversao = ajuste;
            reversao["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            reversao["dataHoraCriado"] = agora;
            reversao["dataHoraUltimaAlteracao"] = agora;
            reversao["qtdAjuste"] = -ajuste.value("qtdAjuste", 0.0);
            reversoes.push_back(reversao);
        }
        // Appended after the loop, because adding to the list while walking it could invalidate
        // the iteration. Unlike the adjustments of an invoice deletion, these are also stored.
        for (const Json& reversao : reversoes) ajustes->records.push_back(reversao);
        resposta["ajustesEstoque"] = reversoes;
    }
    return jsonAnswer(200, resposta);
}
