/*
 * Maps a financial institution to and from its JSON object; both directions share the same keys,
 * and reading fills a local record that replaces the held one only once each key has been read.
 */
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/contracts/instituicao_financeira_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json InstituicaoFinanceiraContract::toJson() const {
    using namespace ContractJson;
    const InstituicaoFinanceiraDto& r = *record_;
    Json json = objeto(7);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "nome", texto(r.nome));
    anexar(json, "cnpj", texto(r.cnpj));
    // Written as a plain boolean, so an empty record still sends false and can be read back.
    anexar(json, "padrao", r.padrao);
    return json;
}

InstituicaoFinanceiraContract& InstituicaoFinanceiraContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "InstituicaoFinanceiraContract");
    InstituicaoFinanceiraDto r;
    r.base = l.base();
    r.nome = l.texto("nome");
    r.cnpj = l.texto("cnpj");
    r.padrao = l.flagObrigatorio("padrao");
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
