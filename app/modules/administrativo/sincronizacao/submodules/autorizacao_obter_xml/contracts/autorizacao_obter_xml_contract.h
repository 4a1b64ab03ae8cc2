#pragma once

#include "app/modules/administrativo/autorizacao_obter_xml/dtos/autorizacao_obter_xml_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A CPF or CNPJ allowed to obtain the company's XML documents; "cpfCnpj" is required.
class AutorizacaoObterXmlContract : public ISincContract<AutorizacaoObterXmlDto> {
public:
    AutorizacaoObterXmlContract() = default;
    AutorizacaoObterXmlContract(std::optional<AutorizacaoObterXmlDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    AutorizacaoObterXmlContract& fromJson(const nlohmann::ordered_json& json) override;
};
