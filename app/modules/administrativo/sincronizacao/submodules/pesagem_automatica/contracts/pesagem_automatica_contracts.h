#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/aplicativo_vinculado/contracts/vinculacao_aplicativo_contract.h"
#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_config_dto.h"
#include "app/modules/pesagem_automatica/dtos/pesagem_automatica_vinculacao_dto.h"

// One product offered to the automatic-weighing app; it travels only inside the settings, with
// their device id. Its description never travels and reads as empty.
class PesagemAutomaticaProdutoContract : public ISincContract<PesagemAutomaticaProdutoDto> {
public:
    PesagemAutomaticaProdutoContract(std::optional<PesagemAutomaticaProdutoDto> record = std::nullopt,
                                     QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    PesagemAutomaticaProdutoContract& fromJson(const nlohmann::ordered_json& json) override;
};

// The automatic-weighing app's settings with their products. The access password travels only
// encrypted with the companion apps' cipher; the record holds it in clear.
class PesagemAutomaticaConfigContract : public ISincContract<PesagemAutomaticaConfigDto> {
public:
    PesagemAutomaticaConfigContract(std::optional<PesagemAutomaticaConfigDto> record = std::nullopt,
                                    QString idDispositivo = {})
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    PesagemAutomaticaConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};

// A device linked to the automatic-weighing app.
class PesagemAutomaticaVinculacaoContract : public VinculacaoAplicativoContract<PesagemAutomaticaVinculacaoDto, &PesagemAutomaticaVinculacaoDto::pesagemAutomaticaIdVinculacao> {
public:
    PesagemAutomaticaVinculacaoContract(std::optional<PesagemAutomaticaVinculacaoDto> record = std::nullopt, QString idDispositivo = {})
        : VinculacaoAplicativoContract("PesagemAutomaticaVinculacaoContract", std::move(record), std::move(idDispositivo)) {}
};
