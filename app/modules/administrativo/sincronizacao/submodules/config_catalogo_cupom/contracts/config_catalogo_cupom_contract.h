#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/catalogo_cupom_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// A discount coupon of the online catalogue as the centralised base stores it, the device id
// written last. An unknown application reads as none; an unknown payment method fails the
// reading with "Forma de pagamento inválida.".
class ConfigCatalogoCupomContract : public ISincContract<CatalogoCupomDto> {
public:
    ConfigCatalogoCupomContract() = default;
    ConfigCatalogoCupomContract(CatalogoCupomDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigCatalogoCupomContract& fromJson(const nlohmann::ordered_json& json) override;
};
