#include "app/modules/administrativo/sincronizacao/submodules/prod_composicao_item/contracts/prod_composicao_item_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/produto/dtos/produto_dto.h"

nlohmann::ordered_json ProdComposicaoItemContract::toJson() const {
    using namespace ContractJson;
    const ProdComposicaoItemDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idProdutoComposto", texto(r.idProdutoComposto));
    anexar(json, "idProdutoItem", texto(r.idProdutoItem()));
    anexar(json, "qtd", numero(r.qtd));
    anexar(json, "idToppingPizzaIFood", texto(r.idToppingPizzaIFood));
    return json;
}

ProdComposicaoItemContract& ProdComposicaoItemContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ProdComposicaoItemContract");
    ProdComposicaoItemDto r;
    r.base = l.base();
    r.idProdutoComposto = l.texto("idProdutoComposto");
    auto produto = std::make_shared<ProdutoDto>(ProdutoDto::novo());
    produto->base = BaseDtoFields{l.texto("idProdutoItem"), {}, {}, {}};
    r.produtoItem = std::move(produto);
    r.qtd = l.numero("qtd");
    r.idToppingPizzaIFood = l.texto("idToppingPizzaIFood");
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
