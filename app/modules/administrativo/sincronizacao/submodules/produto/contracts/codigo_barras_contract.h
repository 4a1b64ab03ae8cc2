#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/produto/submodules/prod_cod_barras/dtos/prod_cod_barras_dto.h"

// A barcode as it travels inside its product, and alone in the supplier-product link; the
// device id is its last key.
class CodigoBarrasContract : public ISincContract<ProdCodBarrasDto> {
public:
    CodigoBarrasContract() = default;
    CodigoBarrasContract(std::optional<ProdCodBarrasDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    CodigoBarrasContract& fromJson(const nlohmann::ordered_json& json) override;
};
