/*
 * Sends a stock count to the centralised base to be finished, and decides which of the feed's
 * changes to counts may still be written on this device. finalizar writes nothing locally: it
 * reads the answer, gives its lines back their products and returns the result. On the feed's
 * side, prepararDoFeed wraps the base class's preparation and asks finalizadoAqui both before it
 * and again inside the write, while antesDeSalvar sees to the count's operator.
 */
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/balanco_estoque_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"

BalancoEstoqueFinalizado BalancoEstoqueSincService::finalizar(const BalancoEstoqueDto& balanco) {
    const nlohmann::ordered_json resposta =
        BaseCentralizadaApi::post(caminho(QStringLiteral("finalizar")), createContract(balanco).toJson());
    const ContractJson::Leitor leitor(resposta, "BalancoEstoqueFinalizado");
    const nlohmann::ordered_json* finalizado = leitor.objeto("balancoEstoque");
    // An answer without the count has to end here with an exception, as the next line dereferences
    // the pointer.
    if (!finalizado) leitor.falhar("balancoEstoque");
    BalancoEstoqueFinalizado resultado{*lerContrato(*finalizado).record(), {}};
    // A null list reads as empty, so an answer with the count alone is still a success.
    for (const nlohmann::ordered_json* ajuste : leitor.lista("ajustesEstoque"))
        resultado.ajustesEstoque.append(*ProdAjusteEstoqueContract().fromJson(*ajuste).record());
    // The answer names the products by id: the lines get back the full products sent, which
    // the count's screens and its adjustments use.
    for (BalancoEstoqueItemDto& item : resultado.balancoEstoque.itens) {
        // A line without a product base gets an empty id, which is then looked up like any other.
        const QString idProduto = item.produto.base ? item.produto.base->id : QString();
        const auto enviado = std::find_if(balanco.itens.begin(), balanco.itens.end(), [&](const BalancoEstoqueItemDto& e) {
            return e.produto.base && e.produto.base->id == idProduto;
        });
        // A line is matched to the first one sent with the same product id. With arroz and feijao
        // sent, an answer naming "outro" finds none and the whole finishing fails, instead of
        // returning a line that holds a bare id.
        if (enviado == balanco.itens.end())
            throw AppException(QStringLiteral("A base centralizada devolveu no balanço um produto que não foi enviado."));
        item.produto = enviado->produto;
    }
    return resultado;
}

std::optional<ISincService::GravacaoDoFeed> BalancoEstoqueSincService::prepararDoFeed(const SincronizacaoContract& entry) {
    // Without an id there is no local count to look up, so the base class alone handles the entry.
    if (!entry.record() || entry.record()->idEntidade.isEmpty()) return BaseSincService::prepararDoFeed(entry);
    const QString id = entry.record()->idEntidade;
    // This value carries no gravar, so there is nothing to run for the entry, and the base class
    // is not asked to prepare it.
    if (finalizadoAqui(id)) return GravacaoDoFeed{};
    std::optional<GravacaoDoFeed> gravacao = BaseSincService::prepararDoFeed(entry);
    // An earlier entry of the same run may finish the count (the cloud answers every change of
    // it as it stands now, finished): asked again where the change is written.
    if (gravacao && gravacao->gravar)
        gravacao->gravar = [this, id, gravar = std::move(gravacao->gravar)](DatabaseExecutor& txn) {
            // For an insert and two updates of one finished count prepared together, the check
            // above passes three times. Here the first write stores the count as finished and the
            // other two find it so and do nothing.
            if (!finalizadoAqui(id)) gravar(txn);
        };
    return gravacao;
}

bool BalancoEstoqueSincService::finalizadoAqui(const QString& id) const {
    // A count this device does not have yet gives false, so new counts from the feed go through.
    const std::optional<BalancoEstoqueDto> local = repository().getById(id);
    return local && local->status == EnumStatusBalancoEstoque::finalizado;
}

void BalancoEstoqueSincService::antesDeSalvar(BalancoEstoqueDto& balanco) {
    // A count without an operator needs no lookup.
    if (balanco.operador) buscarSeAusente(buscar_, QStringLiteral("operador"), balanco.operador->idOperador);
}
