#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_foto/dtos/prod_foto_dto.h"

// A product photo as the centralised base stores it, the image in Base64. Its product and
// whether it is the main photo are required; the reader keeps the device id it was made with.
class ProdFotoContract : public ISincContract<ProdFotoDto> {
public:
    ProdFotoContract() = default;
    ProdFotoContract(std::optional<ProdFotoDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ProdFotoContract& fromJson(const nlohmann::ordered_json& json) override;
};
