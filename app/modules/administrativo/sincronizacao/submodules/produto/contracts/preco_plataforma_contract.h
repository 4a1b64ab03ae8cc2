#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_preco_plataforma/dtos/prod_preco_plataforma_dto.h"

// A product's own price on one sales platform, inside its product; the device id is its last
// key. The price and a known platform are required.
class PrecoPlataformaContract : public ISincContract<ProdPrecoPlataformaDto> {
public:
    PrecoPlataformaContract() = default;
    PrecoPlataformaContract(std::optional<ProdPrecoPlataformaDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    PrecoPlataformaContract& fromJson(const nlohmann::ordered_json& json) override;
};
