/*
 * Converts a service fee to and from JSON. Writing follows the order of the statements, because
 * ordered_json keeps keys as inserted and the tests compare the text.
 */
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/contracts/taxa_servico_contract.h"

#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_base_keys.h"

// Needs a record: record_ is dereferenced without a test.
nlohmann::ordered_json TaxaServicoContract::toJson() const {
    using namespace ContractJson;
    const TaxaServicoDto& r = *record_;
    Json json = objeto(10);
    ConfigBaseKeys::escrever(json, r.base, idDispositivo_);
    json["nome"] = texto(r.nome);
    json["valor"] = numero(r.valor);
    json["tipo"] = EnumTipoTaxaServicoHelper::value(r.tipo);
    json["obrigatoria"] = r.obrigatoria;
    json["gorjeta"] = r.gorjeta;
    return json;
}

TaxaServicoContract& TaxaServicoContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor l(json, "TaxaServicoContract");
    TaxaServicoDto r;
    r.base = l.base();
    r.nome = l.textoObrigatorio("nome");
    r.valor = l.numeroObrigatorio("valor");
    const auto tipo = EnumTipoTaxaServicoHelper::getByValue(l.inteiroObrigatorio("tipo"));
    // Must throw, as the next line dereferences tipo: code 2 passes, 3 ends here.
    if (!tipo) l.falhar("tipo");
    r.tipo = *tipo;
    r.obrigatoria = l.flagObrigatorio("obrigatoria");
    r.gorjeta = l.flag("gorjeta").value_or(false);
    // Replaced only after the required keys were accepted, so refusing one keeps the former
    // record.
    record_ = r;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
