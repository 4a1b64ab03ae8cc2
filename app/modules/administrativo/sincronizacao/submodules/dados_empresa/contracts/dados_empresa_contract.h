#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The company data, its address's keys at the top level and its city as the id only. The
// logo goes as an array of byte values and comes back as Base64 text, as the server answers
// it. "idDispositivo" is required; the previous CPF/CNPJ and the reference point never travel.
class DadosEmpresaContract : public ISincContract<DadosEmpresaDto> {
public:
    DadosEmpresaContract(std::optional<DadosEmpresaDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    DadosEmpresaContract& fromJson(const nlohmann::ordered_json& json) override;
};
