#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/balanco_estoque_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"

BalancoEstoqueFinalizado BalancoEstoqueSincService::finalizar(const BalancoEstoqueDto& balanco) {
    const nlohmann::ordered_json resposta =
        BaseCentralizadaApi::post(caminho(QStringLiteral("finalizar")), createContract(balanco).toJson());
    const ContractJson::Leitor leitor(resposta, "BalancoEstoqueFinalizado");
    const nlohmann::ordered_json* finalizado = leitor.objeto("balancoEstoque");
    if (!finalizado) leitor.falhar("balancoEstoque");
    BalancoEstoqueFinalizado resultado{*lerContrato(*finalizado).record(), {}};
    for (const nlohmann::ordered_json* ajuste : leitor.lista("ajustesEstoque"))
        resultado.ajustesEstoque.append(*ProdAjusteEstoqueContract().fromJson(*ajuste).record());
    // The answer names the products by id: the lines get back the full products sent, which
    // the count's screens and its adjustments use.
    for (BalancoEstoqueItemDto& item : resultado.balancoEstoque.itens) {
        const QString idProduto = item.produto.base ? item.produto.base->id : QString();
        const auto enviado = std::find_if(balanco.itens.begin(), balanco.itens.end(), [&](const BalancoEstoqueItemDto& e) {
            return e.produto.base && e.produto.base->id == idProduto;
        });
        if (enviado == balanco.itens.end())
            throw AppException(QStringLiteral("A base centralizada devolveu no balanço um produto que não foi enviado."));
        item.produto = enviado->produto;
    }
    return resultado;
}

std::optional<ISincService::GravacaoDoFeed> BalancoEstoqueSincService::prepararDoFeed(const SincronizacaoContract& entry) {
    if (entry.record() && !entry.record()->idEntidade.isEmpty()) {
        const std::optional<BalancoEstoqueDto> local = repository().getById(entry.record()->idEntidade);
        if (local && local->status == EnumStatusBalancoEstoque::finalizado) return GravacaoDoFeed{};
    }
    return BaseSincService::prepararDoFeed(entry);
}

void BalancoEstoqueSincService::antesDeSalvar(BalancoEstoqueDto& balanco) {
    if (balanco.operador) buscarSeAusente(buscar_, QStringLiteral("operador"), balanco.operador->idOperador);
}
