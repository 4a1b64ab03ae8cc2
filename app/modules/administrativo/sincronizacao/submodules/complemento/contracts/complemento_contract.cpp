/*
 * Maps a complement group and its items to and from JSON, leaving each item to
 * ComplementoItemContract. Reading is strict about the two limits but falls back to a default for
 * the group's type.
 */
#include "app/modules/administrativo/sincronizacao/submodules/complemento/contracts/complemento_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_lists.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento_item/contracts/complemento_item_contract.h"

namespace complemento_contract {
namespace {

// A limit is a floating number, but the marketplace's editor sends "no limit" as the integer 0.
double limite(const ContractJson::Leitor& l, const nlohmann::ordered_json& json, const char* key) {
    const auto valor = json.find(key);
    // Only an integer zero takes this way out: 0.0 is not an integer number, and it goes through
    // the usual reading below, as do a missing key and an integer such as 2.
    if (valor != json.end() && valor->is_number_integer() && valor->get<long long>() == 0) return 0;
    return l.numeroObrigatorio(key);
}

}  // namespace
}  // namespace complemento_contract

nlohmann::ordered_json ComplementoContract::toJson() const {
    using namespace ContractJson;
    const ProdComplementoDto& r = *record_;
    // Eleven keys: three from the base, the device id and seven of the group's own.
    Json json = objeto(11);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "nome", texto(r.nome));
    anexar(json, "limiteMinimo", numero(r.limiteMinimo));
    anexar(json, "limiteMaximo", numero(r.limiteMaximo));
    anexar(json, "idSubgrupo", texto(r.idProdSubgrupo));
    // The items are written with the group's device id.
    anexar(json, "itens", listaDe<ComplementoItemContract>(r.itens, idDispositivo_));
    anexar(json, "idComplementoIFood", texto(r.idProdComplementoIFood));
    anexar(json, "tipoComplemento", EnumTipoComplementoHelper::value(r.tipoComplemento));
    return json;
}

ComplementoContract& ComplementoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ComplementoContract");
    ProdComplementoDto r;
    r.base = l.base();
    r.nome = l.texto("nome");
    r.limiteMinimo = complemento_contract::limite(l, json, "limiteMinimo");
    r.limiteMaximo = complemento_contract::limite(l, json, "limiteMaximo");
    r.idProdSubgrupo = l.texto("idSubgrupo");
    r.itens = lerLista<ComplementoItemContract>(l, "itens");
    r.idProdComplementoIFood = l.texto("idComplementoIFood");
    // A missing type and an unknown number both end up as outro, so a new type on the server does
    // not stop the reading.
    r.tipoComplemento = EnumTipoComplementoHelper::getByValue(l.inteiro("tipoComplemento")).value_or(EnumTipoComplemento::outro);
    idDispositivo_ = l.texto("idDispositivo");
    // The record is moved from here, so r must not be used afterwards.
    record_ = std::move(r);
    return *this;
}
