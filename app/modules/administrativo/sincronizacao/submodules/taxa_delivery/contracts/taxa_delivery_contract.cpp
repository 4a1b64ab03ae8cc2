/*
 * Converts a delivery fee to and from JSON, with the record and its device id side by side in one
 * object.
 */
#include "app/modules/administrativo/sincronizacao/submodules/taxa_delivery/contracts/taxa_delivery_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

// Needs a record, since record_ is dereferenced without a test.
nlohmann::ordered_json TaxaDeliveryContract::toJson() const {
    using namespace ContractJson;
    Json json = objeto(6);
    escreverBase(json, record_->base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "nome", texto(record_->nome));
    anexar(json, "valor", numero(record_->valor));
    return json;
}

TaxaDeliveryContract& TaxaDeliveryContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "TaxaDeliveryContract");
    TaxaDeliveryDto r;
    r.base = l.base();
    r.nome = l.textoObrigatorio("nome");
    r.valor = l.numeroObrigatorio("valor");
    // The last key is read before either member changes, so a refused key leaves the contract as
    // it was.
    idDispositivo_ = l.texto("idDispositivo");
    record_ = std::move(r);
    return *this;
}
