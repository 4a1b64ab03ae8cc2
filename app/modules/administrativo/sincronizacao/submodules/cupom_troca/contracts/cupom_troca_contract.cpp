/*
 * Turns an exchange voucher into the centralised base's JSON and back. toJson dereferences
 * record_, so the contract must hold a voucher before it is called. fromJson fills a local voucher
 * and touches the contract's own state only after the reads are done, so a read that throws leaves
 * the earlier content in place.
 */
#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/contracts/cupom_troca_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json CupomTrocaContract::toJson() const {
    using namespace ContractJson;
    const CupomTrocaDto& r = *record_;
    Json json = objeto(8);
    escreverBase(json, r.base, false);
    json["idVendaItem"] = texto(r.idVendaItem);
    json["codigoBarras"] = texto(r.codigoBarras);
    json["codigoCupom"] = inteiro(r.codigoCupom);
    json["quantidade"] = numero(r.quantidade);
    escreverIdDispositivo(json, idDispositivo_);
    return json;
}

CupomTrocaContract& CupomTrocaContract::fromJson(const nlohmann::ordered_json& json) {
    const ContractJson::Leitor l(json, "CupomTrocaContract");
    CupomTrocaDto r;
    r.base = l.base();
    r.idVendaItem = l.textoObrigatorio("idVendaItem");
    r.codigoBarras = l.textoObrigatorio("codigoBarras");
    r.codigoCupom = l.inteiro("codigoCupom");
    r.quantidade = l.numeroObrigatorio("quantidade");
    idDispositivo_ = l.texto("idDispositivo");
    // Device id and voucher are kept in step: the same value goes to the contract and into the
    // voucher's own field.
    r.idDispositivo = idDispositivo_;
    record_ = r;
    return *this;
}
