/*
 * Converts a unit of measure to and from JSON. None of its own keys is read with a reader that
 * demands it, in contrast to the fee contracts.
 */
#include "app/modules/administrativo/sincronizacao/submodules/unidade/contracts/unidade_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// Needs a record, since record_ is dereferenced without a test.
nlohmann::ordered_json UnidadeContract::toJson() const {
    using namespace ContractJson;
    const ProdUnidadeDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "descricao", texto(r.descricao));
    anexar(json, "numeroCasasDecimais", inteiro(r.numeroCasasDecimais));
    anexar(json, "pesadaNoCaixa", flag(r.pesadaNoCaixa));
    return json;
}

UnidadeContract& UnidadeContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "UnidadeContract");
    ProdUnidadeDto r;
    r.base = l.base();
    r.descricao = l.texto("descricao");
    r.numeroCasasDecimais = l.casasDecimais("numeroCasasDecimais");
    r.pesadaNoCaixa = l.flag("pesadaNoCaixa").value_or(false);
    // Read before record_ is replaced, so a refused key changes neither member.
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
