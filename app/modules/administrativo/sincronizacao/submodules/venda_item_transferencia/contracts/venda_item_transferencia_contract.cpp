/*
 * Writes a moved line's transfer record as an ordered JSON object and reads it back under the same
 * key names, so a key changed in one method has to change in the other.
 */
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/contracts/venda_item_transferencia_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VendaItemTransferenciaContract::toJson() const {
    using namespace ContractJson;
    Json json = Json::object();
    escreverBase(json, record_->base, true);
    escreverIdDispositivo(json, idDispositivo_);
    json["idVendaOriginal"] = texto(record_->idVendaOriginal);
    json["idVendaItem"] = texto(record_->idVendaItem);
    json["dataHoraAberturaVendaOriginal"] = dataHora(record_->dataHoraAberturaVendaOriginal);
    json["qtd"] = record_->qtd;
    json["operacao"] = EnumOperacaoTransferenciaHelper::value(record_->operacao);
    return json;
}

VendaItemTransferenciaContract& VendaItemTransferenciaContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "VendaItemTransferenciaContract");
    // Fields go into a local record first, so a key refused before the assignment to record_
    // leaves the contract's record as it was.
    VendaItemTransferenciaDto lido;
    lido.base = l.base();
    lido.idVendaOriginal = l.textoObrigatorio("idVendaOriginal");
    lido.idVendaItem = l.textoObrigatorio("idVendaItem");
    const QString abertura = l.textoObrigatorio("dataHoraAberturaVendaOriginal");
    lido.dataHoraAberturaVendaOriginal = QDateTime::fromString(abertura, Qt::ISODateWithMs);
    if (!lido.dataHoraAberturaVendaOriginal.isValid()) l.falhar("dataHoraAberturaVendaOriginal");
    lido.qtd = l.numeroObrigatorio("qtd");
    // A number no member has, such as 99, gives an empty result; falhar has to stop the read
    // there, because the value is dereferenced just after.
    const auto operacao = EnumOperacaoTransferenciaHelper::getByValue(l.inteiroObrigatorio("operacao"));
    if (!operacao) l.falhar("operacao");
    lido.operacao = *operacao;
    record_ = lido;
    idDispositivo_ = l.texto("idDispositivo");
    return *this;
}
