/*
 * Turns an XML authorisation into the centralised base's JSON and back.
 */
#include "app/modules/administrativo/sincronizacao/submodules/autorizacao_obter_xml/contracts/autorizacao_obter_xml_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json AutorizacaoObterXmlContract::toJson() const {
    using namespace ContractJson;
    // Five keys follow: id, dataHoraCriado and dataHoraDeletado from the base fields, then
    // idDispositivo and cpfCnpj.
    Json json = objeto(5);
    escreverBase(json, record_->base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "cpfCnpj", texto(record_->cpfCnpj));
    return json;
}

AutorizacaoObterXmlContract& AutorizacaoObterXmlContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "AutorizacaoObterXmlContract");
    AutorizacaoObterXmlDto r;
    r.base = l.base();
    r.cpfCnpj = l.textoObrigatorio("cpfCnpj");
    idDispositivo_ = l.texto("idDispositivo");
    // The members are set after the required reads, so JSON without a cpfCnpj throws and leaves
    // the contract as it was.
    record_ = std::move(r);
    return *this;
}
