/*
 * Maps a supplier product link to the centralised base's JSON and back, so that the keys, their
 * order and which of them are required are settled here for both directions.
 */
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/contracts/produto_fornecedor_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json ProdutoFornecedorContract::toJson() const {
    using namespace ContractJson;
    const ProdutoFornecedorDto& r = *record_;
    // Nine keys follow: id, dataHoraCriado and dataHoraDeletado from the base fields, the device
    // id, then five of the link's own.
    Json json = objeto(9);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "cpfCnpjForncedor", texto(r.cpfCnpjFornecedor));
    anexar(json, "idProduto", texto(r.idProduto));
    anexar(json, "unidadeNota", texto(r.unidadeNota));
    anexar(json, "quantidadeProduto", numero(r.quantidadeProduto));
    anexar(json, "codigoProdutoFornecedor", texto(r.codigoProdutoFornecedor));
    return json;
}

ProdutoFornecedorContract& ProdutoFornecedorContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ProdutoFornecedorContract");
    // Filled apart and moved in last, so a required key that throws leaves the contract's earlier
    // record and device id untouched.
    ProdutoFornecedorDto r;
    r.base = l.base();
    r.cpfCnpjFornecedor = l.textoObrigatorio("cpfCnpjForncedor");
    r.idProduto = l.textoObrigatorio("idProduto");
    r.unidadeNota = l.textoObrigatorio("unidadeNota");
    r.quantidadeProduto = l.numeroObrigatorio("quantidadeProduto");
    r.codigoProdutoFornecedor = l.texto("codigoProdutoFornecedor");
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
