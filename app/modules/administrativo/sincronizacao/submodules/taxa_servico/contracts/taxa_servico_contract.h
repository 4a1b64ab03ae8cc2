#pragma once

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A configured service fee as the centralised base stores it. "nome", "valor", "tipo" (a known
// kind) and "obrigatoria" are required; a missing tip flag reads as no tip.
class TaxaServicoContract : public ISincContract<TaxaServicoDto> {
public:
    TaxaServicoContract() = default;
    TaxaServicoContract(TaxaServicoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    TaxaServicoContract& fromJson(const nlohmann::ordered_json& json) override;
};
