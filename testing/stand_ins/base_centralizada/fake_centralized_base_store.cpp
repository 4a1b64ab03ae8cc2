/*
 * Keeps JSON records per end point in memory, with a feed of changes, and answers requests on
 * them. answer is the way in: it tries generated records, numbers new products, calls answerStored
 * and then reshapes the result. answerStored asks the specialised handlers first and falls back to
 * generic reads and writes. Generic POST, PUT and PATCH writes add to feed_, which a client reads
 * by the last id it saw; put, forget, clearRecords and the initial load change records without a
 * feed entry. nullopt means the request was not served.
 */
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

#include <QUrlQuery>
#include <algorithm>

namespace fake_centralized_base_store {
namespace {

using Json = nlohmann::ordered_json;

LoopbackResponse notFound() { return FakeCentralizedBaseStore::jsonAnswer(404, {{"message", "Registro não encontrado."}}); }

// Reads a field as text for ids, codes and sort keys. Missing and null both give "", and a value
// that is not a string gives its JSON, so an id stored as the number 7 matches "7".
std::string text(const Json& record, const char* key) {
    const auto found = record.is_object() ? record.find(key) : record.end();
    if (found == record.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// Local time with milliseconds and no offset, in the ISO form that sorts as text in time order.
std::string nowText() { return QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString(); }

// Fields the base keeps for itself whatever a device sends: the catalogue's last order of its
// migration is the platform's own.
void comCamposDoServidor(const QString& endPoint, const Json* held, Json& record) {
    // A new record gets null here and an update gets the held value, so this must run before the
    // held record is overwritten.
    if (endPoint != QLatin1String("ConfiguracoesCatalogo")) return;
    record["ultimoIdPedidoMigracao"] = held ? held->value("ultimoIdPedidoMigracao", Json()) : Json();
}

// A live coupon of another id already holds the record's code, as the base refuses it.
bool codigoDeCupomEmUso(const QString& endPoint, const std::vector<Json>& records, const Json& record) {
    if (endPoint != QLatin1String("ConfigCupomDesconto")) return false;
    // A missing or null dataHoraDeletado means live. contains comes first because operator[] on a
    // const object needs the key to exist.
    const auto vivo = [](const Json& r) { return !r.contains("dataHoraDeletado") || r["dataHoraDeletado"].is_null(); };
    if (!vivo(record)) return false;
    const std::string codigo = text(record, "codigoCupom");
    // The record's own id is left out, so saving a coupon again does not clash with itself. A
    // deleted coupon frees its code, and codes are compared as exact text.
    for (const Json& outro : records)
        if (vivo(outro) && text(outro, "id") != text(record, "id") && text(outro, "codigoCupom") == codigo) return true;
    return false;
}

}  // namespace
}  // namespace fake_centralized_base_store

namespace s = fake_centralized_base_store;

LoopbackResponse FakeCentralizedBaseStore::jsonAnswer(int status, const Json& body) {
    LoopbackResponse response;
    response.status = status;
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}

// Registers the end point so that entityOf finds it. Calling it again changes only the name and
// keeps the records.
void FakeCentralizedBaseStore::serveEntity(const QString& endPoint, const QString& nomeEntidade) {
    entities_[endPoint].nomeEntidade = nomeEntidade;
}

// Pairs each end point with the entity name its feed entries carry. The end point is compared with
// the first path segment case-sensitively, so its mix of capitals is part of the key. The list is
// built on the first call and then shared by reference.
const std::vector<std::pair<QString, QString>>& FakeCentralizedBaseStore::endPointsDoAplicativo() {
    static const std::vector<std::pair<QString, QString>> endPoints{
        {QStringLiteral("cidades"), QStringLiteral("cidade")},
        {QStringLiteral("configuracoesfiscais"), QStringLiteral("config_fiscal")},
        {QStringLiteral("financeiroconfigs"), QStringLiteral("financeiro_config")},
        {QStringLiteral("FechamentosCaixas"), QStringLiteral("fechamento_caixa")},
        {QStringLiteral("clientes"), QStringLiteral("cliente")},
        {QStringLiteral("dadosempresas"), QStringLiteral("dados_empresa")},
        {QStringLiteral("instituicaoFinanceira"), QStringLiteral("instituicao_financeira")},
        {QStringLiteral("fornecedores"), QStringLiteral("fornecedor")},
        {QStringLiteral("unidades"), QStringLiteral("prod_unidade")},
        {QStringLiteral("grupos"), QStringLiteral("prod_grupo")},
        {QStringLiteral("Complementos"), QStringLiteral("prod_complemento")},
        {QStringLiteral("ComplementosItens"), QStringLiteral("prod_complemento_item")},
        {QStringLiteral("DispositivosCliente"), QStringLiteral("dispositivo_cliente")},
        {QStringLiteral("PontoImpressaoConfig"), QStringLiteral("config_ponto_impressao")},
        {QStringLiteral("produtos"), QStringLiteral("produto")},
        {QStringLiteral("NotasFiscais"), QStringLiteral("nota_fiscal")},
        {QStringLiteral("econfs"), QStringLiteral("econf")},
        {QStringLiteral("NotasFiscaisInutilizacoes"), QStringLiteral("nota_fiscal_inutilizacao")},
        {QStringLiteral("taxasdelivery"), QStringLiteral("taxa_delivery")},
        {QStringLiteral("PixConfig"), QStringLiteral("config_pix")},
        {QStringLiteral("ConfiguracoesIFood"), QStringLiteral("config_ifood")},
        {QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("config_catalogo")},
        {QStringLiteral("operadores"), QStringLiteral("operador")},
        {QStringLiteral("PermissoesOperadores"), QStringLiteral("permissoes_operadores")},
        {QStringLiteral("sangrias"), QStringLiteral("sangria")},
        {QStringLiteral("suprimentos"), QStringLiteral("suprimento")},
        {QStringLiteral("LogAutenticacao"), QStringLiteral("log_autenticacao")},
        {QStringLiteral("prodFotos"), QStringLiteral("prod_foto")},
        {QStringLiteral("produtofornecedor"), QStringLiteral("produto_fornecedor")},
        {QStringLiteral("NfeConfigs"), QStringLiteral("config_nfe")},
        {QStringLiteral("dfeconfig"), QStringLiteral("config_dfe")},
        {QStringLiteral("ComposicoesItens"), QStringLiteral("prod_composicao_item")},
        {QStringLiteral("configMesasComandas"), QStringLiteral("config_mesas_comandas")},
        {QStringLiteral("comandaConfig"), QStringLiteral("comanda_config")},
        {QStringLiteral("mesaConfig"), QStringLiteral("mesa_config")},
        {QStringLiteral("ConfigCupomDesconto"), QStringLiteral("config_cupom_desconto")},
        {QStringLiteral("vendaAtendimento"), QStringLiteral("venda_atendimento")},
        {QStringLiteral("taxaServico"), QStringLiteral("taxa_servico")},
        {QStringLiteral("contaPagarReceber"), QStringLiteral("conta_pagar_receber")},
        {QStringLiteral("VendaItensTransferencia"), QStringLiteral("venda_item_transferencia")},
        {QStringLiteral("ConfigRovix"), QStringLiteral("config_rovix")},
        {QStringLiteral("entregador"), QStringLiteral("entregador")},
        {QStringLiteral("vendas"), QStringLiteral("venda")},
        {QStringLiteral("vincularVendaNotaFiscal"), QStringLiteral("vincular_venda_nota_fiscal")},
        {QStringLiteral("notaFiscalCompra"), QStringLiteral("nota_fiscal_compra")},
        {QStringLiteral("entrada"), QStringLiteral("entrada")},
        {QStringLiteral("AjusteEstoque"), QStringLiteral("prod_ajuste_estoque")},
        {QStringLiteral("OrdemPagamentoConfig"), QStringLiteral("config_ordem_pagamento")},
        {QStringLiteral("OrdemPagamentoConfigPos"), QStringLiteral("config_ordem_pagamento_pos")},
        {QStringLiteral("balancoEstoque"), QStringLiteral("balanco_estoque")},
        {QStringLiteral("configContaDigital"), QStringLiteral("config_conta_digital")},
        {QStringLiteral("autorizacaoObterXml"), QStringLiteral("autorizacao_obter_xml")},
        {QStringLiteral("configBalancaEtiquetadora"), QStringLiteral("config_balanca_etiquetadora")},
        {QStringLiteral("PesagemAutomaticaConfig"), QStringLiteral("config_pesagem_automatica")},
        {QStringLiteral("PesagemAutomaticaVinculacao"), QStringLiteral("pesagem_automatica_vinculacao")},
        {QStringLiteral("ConfigWhatsApp"), QStringLiteral("config_whatsapp")},
        {QStringLiteral("BuscaPrecoConfig"), QStringLiteral("busca_preco_config")},
        {QStringLiteral("BuscaPrecoVinculacao"), QStringLiteral("busca_preco_vinculacao")},
        {QStringLiteral("devolucaoFornecedor"), QStringLiteral("devolucao_fornecedor")},
        {QStringLiteral("vincularDevolucaoFornecedorNotaFiscal"), QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal")},
        {QStringLiteral("configAutoatendimento"), QStringLiteral("config_autoatendimento")},
        {QStringLiteral("CupomTroca"), QStringLiteral("cupom_troca")},
        {QStringLiteral("vincularDevolucaoCupomTroca"), QStringLiteral("vincular_devolucao_cupom_troca")},
        {QStringLiteral("ConfigDorvak"), QStringLiteral("config_dorvak")},
    };
    return endPoints;
}

void FakeCentralizedBaseStore::serveEveryEntityOfTheApplication() {
    for (const auto& [endPoint, nomeEntidade] : endPointsDoAplicativo()) serveEntity(endPoint, nomeEntidade);
}

// Unlike entities_[endPoint], this does not create a missing entry; answerStored relies on nullptr
// to tell that an end point is not served.
FakeCentralizedBaseStore::Entity* FakeCentralizedBaseStore::entityOf(const QString& endPoint) {
    const auto found = entities_.find(endPoint);
    return found == entities_.end() ? nullptr : &found->second;
}

// The pointer leads into entity.records, so it is good only until that vector grows or loses
// records.
FakeCentralizedBaseStore::Json* FakeCentralizedBaseStore::find(Entity& entity, const std::string& id) {
    // The first match wins. An empty id matches a record that has no id, since text gives "" for
    // both.
    for (Json& record : entity.records)
        if (s::text(record, "id") == id) return &record;
    return nullptr;
}

// Returns a copy: a caller can change the base while looping over it, but edits to the copy do not
// reach the base. An unknown end point gives an empty list.
std::vector<FakeCentralizedBaseStore::Json> FakeCentralizedBaseStore::records(const QString& endPoint) const {
    const auto found = entities_.find(endPoint);
    return found == entities_.end() ? std::vector<Json>() : found->second.records;
}

// Replaces the record with the same id in its place, or appends it. An end point not yet
// registered is created with an empty entity name. The record is kept as given, without a new
// dataHoraUltimaAlteracao.
void FakeCentralizedBaseStore::put(const QString& endPoint, const Json& record) {
    Entity& entity = entities_[endPoint];
    if (Json* existing = find(entity, s::text(record, "id")))
        *existing = record;
    else
        entity.records.push_back(record);
}

// Removes every record with this id; an unknown end point is left unknown and nothing happens.
void FakeCentralizedBaseStore::forget(const QString& endPoint, const QString& id) {
    if (Entity* entity = entityOf(endPoint))
        std::erase_if(entity->records, [&](const Json& r) { return s::text(r, "id") == id.toStdString(); });
}

void FakeCentralizedBaseStore::clearRecords(const QString& endPoint) {
    if (Entity* entity = entityOf(endPoint)) entity->records.clear();
}

// Numbers rise by one with each entry, which lets a client ask for everything after the last one
// it saw.
qint64 FakeCentralizedBaseStore::appendFeed(Json entry) {
    const qint64 id = nextFeedId_++;
    Json withId = Json::object();
    withId["id"] = id;
    // The entry must bring no "id" of its own, as it would replace the number set above.
    for (auto& [key, value] : entry.items()) withId[key] = value;
    feed_.push_back(std::move(withId));
    return id;
}

// The callers here pass operacao 0 for a created record and 1 for a changed one. A null
// idDispositivo is written as JSON null, an empty one as "".
qint64 FakeCentralizedBaseStore::appendFeed(const QString& nomeEntidade, const QString& idEntidade, int operacao,
                                            const QString& idDispositivo) {
    return appendFeed(Json{{"dataHora", s::nowText()},
                           {"nomeEntidade", nomeEntidade.toStdString()},
                           {"idEntidade", idEntidade.toStdString()},
                           {"idDispositivo", idDispositivo.isNull() ? Json() : Json(idDispositivo.toStdString())},
                           {"operacao", operacao}});
}

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answer(const LoopbackRequest& request, const QString& path) {
    // Generated records carry no links nor other answer forms.
    if (std::optional<LoopbackResponse> gerados = answerGerados(request, path.split(QLatin1Char('/')))) return gerados;
    // Numbering has to come before storing, so that the stored record and the answer both carry
    // the codigo. nullopt means the request goes on as it came.
    const std::optional<LoopbackRequest> numerado = comCodigoDeProduto(request, path);
    std::optional<LoopbackResponse> response = answerStored(numerado ? *numerado : request, path);
    // Runs before the answer is reshaped, so it reads the record as it was stored. The original
    // request is enough, since only its method is used.
    if (response) guardarAjustesDoProduto(request, path, *response);
    const QString endPoint = path.section(QLatin1Char('/'), 0, 0);
    // The forms apply from the inside out: links first, then inAnswerForm, then the POS key, then
    // inExclusaoEntradaAnswerForm. Each works on the body the one before it left.
    if (response)
        *response = inExclusaoEntradaAnswerForm(
            request, endPoint,
            inPosAnswerForm(endPoint, inAnswerForm(endPoint, inLinkedAnswerForm(endPoint, std::move(*response)))));
    return response;
}

// With failingInitialPages_ at 2, the next two page requests, by cursor or by offset, get 500 and
// the third is served.
std::optional<LoopbackResponse> FakeCentralizedBaseStore::failedInitialPage() {
    if (failingInitialPages_ <= 0) return std::nullopt;
    --failingInitialPages_;
    return FakeCentralizedBaseStore::jsonAnswer(500, {{"message", "Falha ao ler a carga inicial."}});
}

// The specialised handlers are asked in a fixed order and the first answer ends the search. They
// come before the entityOf check, so they can answer for an end point that is not registered, and
// a path they take does not reach the generic code.
std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerStored(const LoopbackRequest& request, const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    const QString& method = request.method;
    if (std::optional<LoopbackResponse> atendimentos = answerAtendimentos(request, parts)) return atendimentos;
    if (std::optional<LoopbackResponse> versoes = answerVersoes(request, parts)) return versoes;
    if (std::optional<LoopbackResponse> notas = answerNotas(request, parts)) return notas;
    if (std::optional<LoopbackResponse> estoque = answerEstoque(request, parts)) return estoque;
    if (std::optional<LoopbackResponse> configuracoes = answerConfiguracoes(request, parts)) return configuracoes;
    if (std::optional<LoopbackResponse> pessoas = answerPessoas(request, parts)) return pessoas;
    if (std::optional<LoopbackResponse> produtos = answerProdutos(request, parts)) return produtos;
    if (parts.size() == 3 && parts[0] == QLatin1String("sincronizacoes") && parts[2] == QLatin1String("filtrar") &&
        method == QLatin1String("GET")) {
        const qint64 ultimo = parts[1].toLongLong();
        Json later = Json::array();
        // Strictly greater: after 5, entry 5 is left out and 6 is the first one sent. The entries
        // keep feed order, oldest first, and a segment that is not a number reads as 0 and gives
        // the whole feed.
        for (const Json& entry : feed_)
            if (entry.at("id").get<qint64>() > ultimo) later.push_back(entry);
        LoopbackResponse response = FakeCentralizedBaseStore::jsonAnswer(200, later);
        response.delayMs = pageDelayMs_;
        return response;
    }
    // Everything below works on one registered end point; the others end here with nullopt.
    Entity* entity = entityOf(parts[0]);
    if (!entity) return std::nullopt;
    if (std::optional<LoopbackResponse> contas = answerContas(*entity, request, parts)) return contas;
    // Parsed only when a branch asks for it, and without exceptions: broken JSON gives a discarded
    // value, which fails the is_object and is_array tests and so answers 400.
    const auto body = [&] { return Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false); };
    if (parts.size() == 1) {
        if (method == QLatin1String("PATCH")) return answerPatch(*entity, parts[0], body());
        if (method == QLatin1String("GET")) {
            Json all = Json::array();
            for (const Json& record : entity->records) all.push_back(record);
            return FakeCentralizedBaseStore::jsonAnswer(200, all);
        }
        // POST and PUT share these steps up to the coupon check; another method reaches nullopt
        // only after passing them.
        Json record = body();
        if (!record.is_object()) return FakeCentralizedBaseStore::jsonAnswer(400, {{"errors", {{"messages", {"Corpo inválido."}}}}});
        const std::string id = s::text(record, "id");
        // guardado also finds a vendaAtendimento held inside its sale, so a POST with that id
        // answers 409 and a PUT changes it within the sale.
        Json* existing = guardado(*entity, parts[0], id);
        record["dataHoraUltimaAlteracao"] = s::nowText();
        s::comCamposDoServidor(parts[0], existing, record);
        if (s::codigoDeCupomEmUso(parts[0], entity->records, record))
            return FakeCentralizedBaseStore::jsonAnswer(409, {{"title", "Já existe um cupom com este código."}});
        if (method == QLatin1String("POST")) {
            if (existing)
                return FakeCentralizedBaseStore::jsonAnswer(409, {{"title", "Conflito"}, {"errors", {{"messages", {"Registro já cadastrado."}}}}});
            // push_back can move the records, so pointers taken earlier must not be used after it;
            // `existing` is null on this path.
            entity->records.push_back(record);
            appendFeed(entity->nomeEntidade, QString::fromStdString(id), 0, QString::fromStdString(s::text(record, "idDispositivo")));
            return FakeCentralizedBaseStore::jsonAnswer(200, record);
        }
        if (method == QLatin1String("PUT")) {
            // PUT does not create: an unknown id gets 404. The whole record is replaced, so a
            // field the body leaves out is gone, apart from the ones set above.
            if (!existing) return s::notFound();
            *existing = record;
            appendFeed(entity->nomeEntidade, QString::fromStdString(id), 1, QString::fromStdString(s::text(record, "idDispositivo")));
            return FakeCentralizedBaseStore::jsonAnswer(200, record);
        }
        return std::nullopt;
    }
    if (parts.size() == 2 && method == QLatin1String("GET")) {
        // "count" is tested before the segment is taken as an id.
        if (parts[1] == QLatin1String("count"))
            return FakeCentralizedBaseStore::jsonAnswer(200, {{"value", static_cast<qint64>(entity->records.size())}});
        const Json* record = guardado(*entity, parts[0], parts[1].toStdString());
        return record ? FakeCentralizedBaseStore::jsonAnswer(200, *record) : s::notFound();
    }
    if (parts.size() == 2 && parts[1] == QLatin1String("carga-inicial") && method == QLatin1String("POST")) {
        const Json list = body();
        if (!list.is_array()) return FakeCentralizedBaseStore::jsonAnswer(400, {{"errors", {{"messages", {"Corpo inválido."}}}}});
        // The list is appended as sent: ids are not checked against the stored ones,
        // dataHoraUltimaAlteracao is not renewed and the feed gets no entry.
        for (const Json& record : list) entity->records.push_back(record);
        return FakeCentralizedBaseStore::jsonAnswer(204, nullptr);
    }
    if (parts.size() == 3 && parts[1] == QLatin1String("remover") && parts[2] == QLatin1String("todos") &&
        method == QLatin1String("DELETE")) {
        // Only the records go; the end point stays registered, and a client reading the feed sees
        // no trace of the removal.
        entity->records.clear();
        LoopbackResponse response;
        response.status = 204;
        return response;
    }
    if (parts.size() == 4 && parts[1] == QLatin1String("carga-inicial-cursor") && parts[3] == QLatin1String("limit")) {
        // The failure is taken before onInitialPage_, so the callback runs only for pages that are
        // served.
        if (std::optional<LoopbackResponse> falha = failedInitialPage()) return falha;
        // Called before the records are read, so a change it makes to them shows up in this same
        // page.
        if (onInitialPage_) onInitialPage_();
        const QUrlQuery query(request.query);
        const std::string criado = query.queryItemValue(QStringLiteral("dataHoraCriado"), QUrl::FullyDecoded).toStdString();
        const std::string id = query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded).toStdString();
        // Pointers spare a copy of each record and leave the stored order alone, but the table
        // must not change until the page is filled.
        std::vector<const Json*> sorted;
        for (const Json& record : entity->records) sorted.push_back(&record);
        // Ordered by dataHoraCriado and then by id, so records created at the same moment still
        // have a fixed order and a cursor can stop between them.
        const auto key = [](const Json* r) { return std::make_pair(s::text(*r, "dataHoraCriado"), s::text(*r, "id")); };
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Json* a, const Json* b) { return key(a) < key(b); });
        Json page = Json::array();
        const auto limit = static_cast<std::size_t>(parts[2].toInt());
        for (const Json* record : sorted) {
            if (page.size() >= limit) break;
            // The cursor itself is left out: with keys (T1, a), (T1, b), (T2, a), cursor (T1, a)
            // and limit 1, the page holds (T1, b). Without an id nothing is skipped, which gives
            // the first page.
            if (!id.empty() && key(record) <= std::make_pair(criado, id)) continue;
            page.push_back(*record);
        }
        LoopbackResponse response = FakeCentralizedBaseStore::jsonAnswer(200, page);
        response.delayMs = pageDelayMs_;
        return response;
    }
    // The number comes before its word: clientes/20/offset/10/limit gives the records at indices
    // 20 to 29. These pages follow stored order, not the cursor's sorting, and are sent without
    // pageDelayMs_.
    if (parts.size() == 5 && parts[2] == QLatin1String("offset") && parts[4] == QLatin1String("limit")) {
        if (std::optional<LoopbackResponse> falha = failedInitialPage()) return falha;
        if (onInitialPage_) onInitialPage_();
        Json page = Json::array();
        const auto offset = static_cast<std::size_t>(parts[1].toInt());
        const auto limit = static_cast<std::size_t>(parts[3].toInt());
        // A last page can be shorter than the limit, and an offset past the end gives an empty
        // list with status 200.
        for (std::size_t i = offset; i < entity->records.size() && page.size() < limit; ++i) page.push_back(entity->records[i]);
        return FakeCentralizedBaseStore::jsonAnswer(200, page);
    }
    return std::nullopt;
}
