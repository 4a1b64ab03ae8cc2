/*
 * Builds the single JSON body that finishes a stock entry, leaving the entry, the adjustments and
 * the supplier to their own contracts and writing the price changes in place. The keys are
 * appended in the order the body must have.
 */
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/estoque_finalizacao_entrada_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/contracts/entrada_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"

nlohmann::ordered_json EstoqueFinalizacaoEntradaContract::toJson() const {
    using namespace ContractJson;
    const EstoqueFinalizacaoEntradaDto& f = finalizacao_;
    // Six keys, all written whatever the finishing holds: empty lists become empty arrays, and a
    // missing supplier or old entry id becomes null.
    Json json = objeto(6);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "entrada", EntradaContract(f.entrada, idDispositivo_).toJson());
    Json precos = Json::array();
    for (const ProdutoGerenciaCustoDto& produto : f.produtosGerenciaCusto) {
        // A price change has these four keys and no device id of its own; the one at the top of
        // the body covers it.
        Json p = objeto(4);
        anexar(p, "idProduto", texto(produto.idProduto));
        anexar(p, "margem", numero(produto.margem));
        anexar(p, "precoVenda", numero(produto.precoVenda));
        anexar(p, "precoCusto", numero(produto.precoCusto));
        precos.push_back(std::move(p));
    }
    anexar(json, "produtosGerenciaCusto", std::move(precos));
    Json ajustes = Json::array();
    for (const ProdAjusteEstoqueDto& ajuste : f.ajustesEstoque) ajustes.push_back(ProdAjusteEstoqueContract(ajuste, idDispositivo_).toJson());
    anexar(json, "ajustesEstoque", std::move(ajustes));
    // This is the finishing's own supplier, written whole, whereas the entry above names its
    // supplier by id.
    anexar(json, "fornecedor", f.fornecedor ? FornecedorContract(*f.fornecedor, idDispositivo_).toJson() : Json());
    anexar(json, "idEntradaOld", texto(f.idEntradaOld));
    return json;
}
