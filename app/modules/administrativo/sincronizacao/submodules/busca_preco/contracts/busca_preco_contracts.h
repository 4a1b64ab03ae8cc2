#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/aplicativo_vinculado/contracts/vinculacao_aplicativo_contract.h"
#include "app/modules/busca_preco/dtos/busca_preco_config_dto.h"
#include "app/modules/busca_preco/dtos/busca_preco_vinculacao_dto.h"

// The price checker's settings. The access password travels only encrypted with the companion
// apps' cipher; the record holds it in clear.
class BuscaPrecoConfigContract : public ISincContract<BuscaPrecoConfigDto> {
public:
    BuscaPrecoConfigContract(std::optional<BuscaPrecoConfigDto> record = std::nullopt, QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    BuscaPrecoConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};

// A device linked to the price checker.
class BuscaPrecoVinculacaoContract : public VinculacaoAplicativoContract<BuscaPrecoVinculacaoDto, &BuscaPrecoVinculacaoDto::buscaPrecoIdVinculacao> {
public:
    BuscaPrecoVinculacaoContract(std::optional<BuscaPrecoVinculacaoDto> record = std::nullopt, QString idDispositivo = {})
        : VinculacaoAplicativoContract("BuscaPrecoVinculacaoContract", std::move(record), std::move(idDispositivo)) {}
};
