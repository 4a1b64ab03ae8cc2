#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "testing/loopback_http_server.h"

// The records of the centralised base's double, one store per end point served, each record
// kept as the client sent it (ordered_json, so 3.0 stays 3.0) and keyed by its "id"; and the
// company's change feed, which every accepted POST, PUT and PATCH extends with
// {id, dataHora, nomeEntidade, idEntidade, idDispositivo, operacao 0/1/2}. Not thread-safe:
// the double calls it under its own lock.
//
// The table and tab services' routes (fake_centralized_base_atendimentos.cpp) read the open
// services from the "vendaAtendimento" records and from the sessions nested in the "vendas"
// records: a session is open while neither it nor its sale is deleted and the sale is not
// finished (a session whose sale the store lacks counts as open).
//   POST vendaAtendimento/disponivel/identificador {"identificador"} -> {"disponivel"}: no open
//     session has that identifier (trimmed, in any case);
//   GET vendaAtendimento/exists/atendimento-aberto[-mesa-comanda] -> {"exists"}: some open
//     session (on a table or tab);
//   GET vendas/atendimento-da-mesa/{id}, vendas/atendimento-da-comanda/{id} -> the open sale of
//     that table or tab, or 204.
//   POST helpers/validar/versoes/mesa-venda-atendimento {"idMesa", "idComanda", "versaoMesa",
//     "idVenda", "versaoVenda", "idVendaAtendimento", "versaoVendaAtendimento"} (exactly these
//     keys in this order, any null; else 400) -> 200 {} when each id the store holds ("mesaConfig",
//     "vendas", "vendaAtendimento") has the version sent beside it, an unknown or null id counting
//     as matching; else 423, with setVersionRefusal's message or without any.
//
// The stock and purchase routes (fake_centralized_base_estoque.cpp):
//   POST produtofornecedor/desvincular {"idProduto", "idCodigoBarras", "idProdutoFornecedor"} ->
//     {}: the "produtofornecedor" record of that id, when served and held, deleted.
//   POST produtofornecedor/vincular {"idProduto", "codigoBarras" (or null), "produtoFornecedor"} ->
//     {"codigoBarras" (only when one was sent), "produtoFornecedor"}, and produtofornecedor/cadastrar
//     {"produto", "produtoFornecedor"} -> both; POST notaFiscalCompra/notasConsultadas
//     {"notasFiscais", "dfeConfig"} -> both: each record as sent with its "dataHoraUltimaAlteracao",
//     kept among its end point's records ("codigosBarras", "produtofornecedor", "produtos",
//     "notaFiscalCompra", "dfeconfig") when served.
//   POST balancoEstoque/finalizar (a count) -> {"balancoEstoque": the count finished (status 1),
//     kept among the "balancoEstoque" records when served; "ajustesEstoque": the adjustments the
//     test set (setFinishingCountAdjustments), none until it does}. Its other forms (no
//     "ajustesEstoque", 204, refusals) are scripted.
//   POST estoqueFinalizacaoEntrada {"idDispositivo", "entrada", "produtosGerenciaCusto",
//     "ajustesEstoque", "fornecedor", "idEntradaOld"}, exactly these keys in this order and every
//     record in it of the sending device (else 400) -> {"entrada": the entry as sent with the
//     "fornecedor" sent and the "notaFiscalCompra" the store holds in place of their ids, the
//     invoice marked entered (situacao 3) by the entry's operator, null when not held;
//     "fornecedor": the supplier sent; "ajustesEstoque": the adjustments sent}, the entry and the
//     supplier kept where "entrada" and "fornecedores" are served. setFinishingEntryAnswer picks
//     the answer's other forms; refusals and time-outs are scripted.
//   PUT notaFiscalCompra of an invoice with its "dataHoraDeletado" (a deletion) ->
//     {"notaFiscalCompra": the invoice as sent, kept where "notaFiscalCompra" is served;
//     "ajustesEstoque": for each live "entrada" record of that invoice, marked deleted, one
//     adjustment per line taking its "quantidade" back, by the sending device}.
//     setDeletingInvoiceAnswer leaves the invoice out; refusals are scripted.
//   PUT entrada of a deleted entry -> {"entrada", "ajustesEstoque"}: see inExclusaoEntradaAnswerForm.
// A POST or PUT of "ConfiguracoesCatalogo" keeps and answers the held "ultimoIdPedidoMigracao"
// (null for a new record), whatever the device sent: the base owns it.
// A POST or PUT of a live "ConfigCupomDesconto" whose "codigoCupom" another live coupon holds
// answers 409 {"title"}.
// PATCH of any end point takes a JSON Patch of its records, {"Ids": one record id per
// position, "JsonPatchDocument": [{"op": "replace", "path": "<position>/<Property>[/...]",
// "value"}]}, property names in any case (the server model's "EmFechamento" is the record's
// "emFechamento"), and answers the array of the records patched, in the order first named, each
// stamped and in the feed; an unknown id is 404 and a malformed body or path 400, both before
// any record changes. A table or tab sale's service record, kept inside its sale, is also the
// "vendaAtendimento" record of its id for GET, PUT and PATCH, as the base keeps one row of it.
// Every answer holding "entrada" or "devolucaoFornecedor" records gives each, in place of its
// "idFornecedor", the whole "fornecedor" record the store holds under "fornecedores", and an
// entry in place of its "idNotaFiscalCompra" the whole "notaFiscalCompra" record (null when the
// store holds none).
class FakeCentralizedBaseStore {
public:
    using Json = nlohmann::ordered_json;

    // An answer of that status whose body is the JSON text of `body`.
    static LoopbackResponse jsonAnswer(int status, const Json& body);

    // Serves the entity routes of `endPoint`, whose feed entries name `nomeEntidade`.
    void serveEntity(const QString& endPoint, const QString& nomeEntidade);
    // The end points and entity names of every entity the application synchronises, in its
    // order, as the real centralised base serves them all.
    static const std::vector<std::pair<QString, QString>>& endPointsDoAplicativo();
    void serveEveryEntityOfTheApplication();

    // The answer to "v1/<path>" when it is an entity or feed route; none otherwise.
    std::optional<LoopbackResponse> answer(const LoopbackRequest& request, const QString& path);

    // What the store holds of one end point, in the order first written.
    std::vector<Json> records(const QString& endPoint) const;
    void put(const QString& endPoint, const Json& record);
    // A record gone from the store while the feed still names it.
    void forget(const QString& endPoint, const QString& id);
    // Every record of the end point gone, the feed kept.
    void clearRecords(const QString& endPoint);

    // Appends an entry as given (an odd operation code, an entity without a service) and
    // answers its id; `entry` lacks "id", which is the next one.
    qint64 appendFeed(Json entry);
    qint64 appendFeed(const QString& nomeEntidade, const QString& idEntidade, int operacao,
                      const QString& idDispositivo);
    qint64 lastFeedId() const { return nextFeedId_ - 1; }
    // The feed and initial-download pages wait this long before answering.
    void setPageDelayMs(int ms) { pageDelayMs_ = ms; }
    // Runs before each initial-download page is answered, while the client waits for it (what
    // another writer does meanwhile); the double's lock is held, so it must not call the double.
    void setOnInitialPage(std::function<void()> action) { onInitialPage_ = std::move(action); }
    // The next `pages` initial-download pages (of any end point) are refused with 500, as a
    // base that loses its connection to its database mid-load; the ones after answer again.
    void failInitialPages(int pages) { failingInitialPages_ = pages; }
    // Runs before a stock count's finishing is answered, while the client waits for it; the
    // double's lock is held, so it must not call the double.
    void setOnFinishingCount(std::function<void()> action) { onFinishingCount_ = std::move(action); }
    // The adjustments a stock count's finishing answers, each as the base writes one
    // (ProdAjusteEstoqueContract); an empty array leaves them to the device.
    void setFinishingCountAdjustments(Json ajustes) { finishingCountAdjustments_ = std::move(ajustes); }
    // The same before a stock entry's finishing is answered.
    void setOnFinishingEntry(std::function<void()> action) { onFinishingEntry_ = std::move(action); }

    enum class FinalizacaoEntrada {
        comNotaFiscal,
        // The entry without its "notaFiscalCompra".
        semNotaFiscal,
        // {}: the base finished nothing of it.
        semEntrada,
        // The entry, but no "fornecedor" beside it.
        semFornecedor,
        // A further adjustment, a copy of the first, naming an entry nobody has.
        ajusteDeEntradaAusente,
    };
    void setFinishingEntryAnswer(FinalizacaoEntrada forma) { finalizacaoEntrada_ = forma; }
    // Whether the answer to an invoice's deletion carries the invoice.
    void setDeletingInvoiceAnswer(bool comNotaFiscal) { exclusaoComNotaFiscal_ = comNotaFiscal; }
    // Runs before an invoice's deletion is answered, as setOnFinishingEntry.
    void setOnDeletingInvoice(std::function<void()> action) { onDeletingInvoice_ = std::move(action); }

    // The message a versions check that does not match is refused with (423); none: the
    // refusal carries no message at all.
    void setVersionRefusal(std::optional<std::string> mensagem) { mensagemVersoes_ = std::move(mensagem); }
    // Another device deleted the held sale `id`: its "dataHoraDeletado" set, its "versao" raised,
    // stamped, and the feed entry (an update of "venda" by `idDispositivo`) appended.
    void deleteSale(const QString& id, const QString& idDispositivo);
    // A burst of `total` sales another device (`idDispositivo`) made at once, as a busy hour
    // brings them: sale n (as the base holds it, with its own ids) is `venda(n)`, for n from 0,
    // each stored and in the feed in that order. Answers their ids. The "vendas" end point must
    // be served.
    QStringList appendSalesBurst(const std::function<Json(int)>& venda, int total, const QString& idDispositivo);

    // The company's DF-e query state as another device leaves it when it queried `minutos` ago
    // on the store's clock: its next query an hour after that, its NSUs as they were (0 for a
    // first state). Kept among the "dfeconfig" records, which must be served; GET dfeconfig
    // answers it.
    void setDfeConsultadaPorOutroDispositivo(int minutos);

    // Records of an end point built on request and never held, for loads too large to keep (a
    // million sales): record n (0 <= n < total) is `texto(n)`'s JSON text, and `chave(n)` its
    // creation time and id as the cursor carries them, rising with n. The end point's count
    // answers `total` and its initial-download cursor pages follow that order; its other
    // routes are the stored records' as before.
    struct RegistrosGerados {
        qint64 total = 0;
        std::function<std::string(qint64 n)> texto;
        std::function<std::pair<std::string, std::string>(qint64 n)> chave;
        // The page of records `primeiro` to `fim` (excluded), as the double answers it.
        std::string pagina(qint64 primeiro, qint64 fim) const;
    };
    void gerarRegistros(const QString& endPoint, RegistrosGerados registros);

    // The time the documents' periods count back from: the system's unless a test hands over
    // the clock it moves.
    void setClock(std::function<QDateTime()> agora) { agora_ = std::move(agora); }

    // `record` with every whole floating value written as an integer (3 for 3.0), nested
    // objects and lists included: what a server that loses the numbers' form answers.
    static Json comNumerosIntegrais(const Json& record);

private:
    std::optional<LoopbackResponse> answerAtendimentos(const LoopbackRequest& request, const QStringList& parts);
    std::optional<LoopbackResponse> answerVersoes(const LoopbackRequest& request, const QStringList& parts);
    // The fiscal documents' sizes and their pages restricted to recent months.
    std::optional<LoopbackResponse> answerNotas(const LoopbackRequest& request, const QStringList& parts);
    std::optional<LoopbackResponse> answerEstoque(const LoopbackRequest& request, const QStringList& parts);
    LoopbackResponse answerFinalizacaoEntrada(const Json& corpo);
    LoopbackResponse answerExclusaoNotaFiscalCompra(const Json& nota);
    // A record a direct call hands over, stamped as stored and kept where its end point is
    // served.
    Json guardarEntregue(const char* endPoint, Json record);
    std::optional<LoopbackResponse> answerStored(const LoopbackRequest& request, const QString& path);
    // The refusal of an initial-download page while failInitialPages asks for one.
    std::optional<LoopbackResponse> failedInitialPage();
    // The count and cursor pages of an end point whose records are generated.
    std::optional<LoopbackResponse> answerGerados(const LoopbackRequest& request, const QStringList& parts);
    // The records of `endPoint` in `response` as the server answers them, not as they were sent.
    LoopbackResponse inAnswerForm(const QString& endPoint, LoopbackResponse response) const;
    // PUT "entrada" of a deleted entry answers {"entrada": the entry as held, "ajustesEstoque":
    // the opposite of each live "AjusteEstoque" record naming it, each then held too}; the list
    // is left out while "AjusteEstoque" is not served (fake_centralized_base_estoque.cpp).
    LoopbackResponse inExclusaoEntradaAnswerForm(const LoopbackRequest& request, const QString& endPoint,
                                                 LoopbackResponse response);
    // The sales of `response` with the fiscal document of their last link POST and each returned
    // line with the voucher of its own, as the base joins them: a sale's own upload never
    // carries them (fake_centralized_base_notas.cpp).
    LoopbackResponse inLinkedAnswerForm(const QString& endPoint, LoopbackResponse response) const;
    // A POS linked for payment orders is taken with its number as "idPos" and answered with it
    // as "idPOS" (fake_centralized_base_ordem_pagamento.cpp).
    LoopbackResponse inPosAnswerForm(const QString& endPoint, LoopbackResponse response) const;
    // PUT "ConfigCupomDesconto/atualizar-quantidade-utilizada" (fake_centralized_base_configuracoes.cpp).
    std::optional<LoopbackResponse> answerConfiguracoes(const LoopbackRequest& request, const QStringList& parts);
    // PUT entregador/desvincular-rovix/{id} and PontoImpressaoConfig/desvincular-monitor-kds/{id}
    // -> 200 {}; a "dadosempresas" record is kept with its logo's byte array as Base64 text
    // (fake_centralized_base_pessoas.cpp).
    std::optional<LoopbackResponse> answerPessoas(const LoopbackRequest& request, const QStringList& parts);
    // POST "produtos/atualizar-sequencia-codigo" (no body) -> 204: the product codes continue
    // from the highest the store holds.
    static std::optional<LoopbackResponse> answerProdutos(const LoopbackRequest& request, const QStringList& parts);
    // The stock adjustments a product the base took (POST or PUT "produtos") carries, each kept
    // among the "AjusteEstoque" records when that end point is served and the record is new to
    // it, as the base keeps them: a device that downloads the company later rebuilds the stock
    // from them. They get no feed entry of their own: the product's names them, and the stored
    // product carries every adjustment kept for it, whatever a later edit sent.
    void guardarAjustesDoProduto(const LoopbackRequest& request, const QString& path, const LoopbackResponse& response);
    // A product POSTed without its "codigo" (or with a null one) as the base numbers it: with the
    // code after the highest the store holds; none for any other request.
    std::optional<LoopbackRequest> comCodigoDeProduto(const LoopbackRequest& request, const QString& path) const;

    struct Entity {
        QString nomeEntidade;
        std::vector<Json> records;
    };
    Entity* entityOf(const QString& endPoint);
    // GET "contaPagarReceber/count-sem-venda": {"value": the accounts whose "idVenda" is null}.
    static std::optional<LoopbackResponse> answerContas(const Entity& entity, const LoopbackRequest& request,
                                                        const QStringList& parts);
    static Json* find(Entity& entity, const std::string& id);
    // The record of `endPoint` under `id` as its routes reach it (fake_centralized_base_patch.cpp).
    Json* guardado(Entity& entity, const QString& endPoint, const std::string& id);
    // PATCH `endPoint` (fake_centralized_base_patch.cpp).
    LoopbackResponse answerPatch(Entity& entity, const QString& endPoint, const Json& corpo);

    std::map<QString, Entity> entities_;
    std::map<QString, RegistrosGerados> gerados_;
    std::vector<Json> feed_;
    qint64 nextFeedId_ = 1;
    int pageDelayMs_ = 0;
    int failingInitialPages_ = 0;
    std::function<void()> onInitialPage_;
    std::function<void()> onFinishingCount_;
    Json finishingCountAdjustments_ = Json::array();
    std::function<void()> onFinishingEntry_;
    std::function<void()> onDeletingInvoice_;
    FinalizacaoEntrada finalizacaoEntrada_ = FinalizacaoEntrada::comNotaFiscal;
    bool exclusaoComNotaFiscal_ = true;
    std::optional<std::string> mensagemVersoes_ = "Versões diferentes.";
    std::function<QDateTime()> agora_ = [] { return QDateTime::currentDateTime(); };
};
