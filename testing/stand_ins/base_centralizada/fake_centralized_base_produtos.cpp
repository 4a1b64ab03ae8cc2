/*
 * Handles what a product write needs around the generic storing. answer calls comCodigoDeProduto
 * before answerStored, to number a new product that has no codigo, and guardarAjustesDoProduto
 * after it, to copy the product's adjustments into AjusteEstoque and put the full list back on the
 * stored product. The POST that updates the code sequence is only acknowledged, with 204.
 */
#include <algorithm>

#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

std::optional<LoopbackResponse> FakeCentralizedBaseStore::answerProdutos(const LoopbackRequest& request,
                                                                          const QStringList& parts) {
    if (parts.size() != 2 || parts[0] != QLatin1String("produtos") || parts[1] != QLatin1String("atualizar-sequencia-codigo"))
        return std::nullopt;
    if (request.method != QLatin1String("POST")) return std::nullopt;
    LoopbackResponse semConteudo;
    semConteudo.status = 204;
    return semConteudo;
}

std::optional<LoopbackRequest> FakeCentralizedBaseStore::comCodigoDeProduto(const LoopbackRequest& request,
                                                                            const QString& path) const {
    if (request.method != QLatin1String("POST") || path != QLatin1String("produtos")) return std::nullopt;
    Json corpo = Json::parse(request.body.constData(), request.body.constData() + request.body.size(), nullptr, false);
    if (!corpo.is_object()) return std::nullopt;
    const auto codigo = corpo.find("codigo");
    // A codigo that is present and not null is left alone; nullopt makes answer use the request as
    // it came.
    if (codigo != corpo.end() && !codigo->is_null()) return std::nullopt;
    qint64 maior = 0;
    for (const Json& produto : records(QStringLiteral("produtos"))) {
        const auto guardado = produto.find("codigo");
        // Only integer codes count: with 3, 7 and the text "12" stored, the new product gets 8,
        // and with no integer code it gets 1.
        if (guardado != produto.end() && guardado->is_number_integer()) maior = std::max(maior, guardado->get<qint64>());
    }
    corpo["codigo"] = maior + 1;
    LoopbackRequest numerado = request;
    numerado.body = QByteArray::fromStdString(corpo.dump());
    return numerado;
}

void FakeCentralizedBaseStore::guardarAjustesDoProduto(const LoopbackRequest& request, const QString& path,
                                                       const LoopbackResponse& response) {
    const bool escrita = request.method == QLatin1String("POST") || request.method == QLatin1String("PUT");
    // The whole path is compared, so a list posted to produtos/carga-inicial does not pass here.
    if (!escrita || path != QLatin1String("produtos") || response.status != 200) return;
    Entity* ajustes = entityOf(QStringLiteral("AjusteEstoque"));
    if (!ajustes) return;
    const Json produto = Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    if (!produto.is_object()) return;
    const auto lista = produto.find("ajustesEstoques");
    if (lista != produto.end() && lista->is_array()) {
        for (const Json& ajuste : *lista) {
            if (!ajuste.is_object() || !ajuste.contains("id") || !ajuste.at("id").is_string()) continue;
            // An adjustment already held is not overwritten, so sending the same product again
            // adds nothing twice. New ones get no feed entry.
            if (find(*ajustes, ajuste.at("id").get<std::string>())) continue;
            Json guardado = ajuste;
            guardado["dataHoraUltimaAlteracao"] = produto.value("dataHoraUltimaAlteracao", Json());
            ajustes->records.push_back(std::move(guardado));
        }
    }
    // A later edit sends the product without the adjustments it was made with: the stored
    // product keeps every one the base holds for it, so a device fetching it still gets them.
    Entity* produtos = entityOf(QStringLiteral("produtos"));
    // `produto` is only a parsed copy of the answer, so the record to change has to be found in
    // the table.
    Json* guardadoProduto = produtos && produto.contains("id") && produto.at("id").is_string()
                                ? find(*produtos, produto.at("id").get<std::string>())
                                : nullptr;
    if (!guardadoProduto) return;
    // Collected after the insertions above, so the new adjustments are included. The match is on
    // idProduto; an adjustment without it is stored but not listed here. The answer in hand is not
    // changed, only later reads.
    Json todos = Json::array();
    for (const Json& ajuste : ajustes->records)
        if (ajuste.is_object() && ajuste.value("idProduto", Json()) == produto.at("id")) todos.push_back(ajuste);
    (*guardadoProduto)["ajustesEstoques"] = std::move(todos);
}
