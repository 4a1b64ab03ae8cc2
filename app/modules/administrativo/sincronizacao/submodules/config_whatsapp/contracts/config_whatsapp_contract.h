#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/config_whatsapp_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The catalogue's WhatsApp gateway connection as the centralised base stores it; every key
// and the device id are required.
class ConfigWhatsAppContract : public ISincContract<ConfigWhatsAppDto> {
public:
    ConfigWhatsAppContract() = default;
    ConfigWhatsAppContract(ConfigWhatsAppDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigWhatsAppContract& fromJson(const nlohmann::ordered_json& json) override;
};
