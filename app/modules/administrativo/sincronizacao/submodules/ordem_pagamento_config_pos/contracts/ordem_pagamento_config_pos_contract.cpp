/*
 * Maps a linked POS to and from JSON; the two directions are deliberately not mirror images, so
 * output of toJson cannot be fed straight to fromJson.
 */
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/contracts/ordem_pagamento_config_pos_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json OrdemPagamentoConfigPosContract::toJson() const {
    using namespace ContractJson;
    // Seven keys: three base fields, the device id and the three below.
    Json json = objeto(7);
    escreverBase(json, record_->base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "idPos", record_->idPos);
    anexar(json, "nome", record_->nome.toStdString());
    anexar(json, "serial", record_->serial.toStdString());
    return json;
}

OrdemPagamentoConfigPosContract& OrdemPagamentoConfigPosContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "OrdemPagamentoConfigPosContract");
    OrdemPagamentoConfigPosDto r;
    r.base = l.base();
    idDispositivo_ = l.texto("idDispositivo");
    // Key lookup is case-sensitive, so "idPos" does not satisfy this and the reading fails.
    r.idPos = l.inteiroObrigatorio("idPOS");
    r.nome = l.textoObrigatorio("nome");
    r.serial = l.textoObrigatorio("serial");
    record_ = std::move(r);
    return *this;
}
