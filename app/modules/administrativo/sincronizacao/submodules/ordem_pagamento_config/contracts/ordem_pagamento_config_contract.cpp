/*
 * Writes and reads the payment-order settings, whose one field beyond the shared base and device
 * id is the company number.
 */
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config/contracts/ordem_pagamento_config_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json OrdemPagamentoConfigContract::toJson() const {
    using namespace ContractJson;
    // Five keys: three base fields, the device id and idEmpresa.
    Json json = objeto(5);
    escreverBase(json, record_->base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idEmpresa", record_->idEmpresa);
    return json;
}

OrdemPagamentoConfigContract& OrdemPagamentoConfigContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "OrdemPagamentoConfigContract");
    OrdemPagamentoConfigDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    r.idEmpresa = l.inteiroObrigatorio("idEmpresa");
    // Moved in once the required number has been read, so a failed reading keeps the previous
    // record.
    record_ = std::move(r);
    return *this;
}
