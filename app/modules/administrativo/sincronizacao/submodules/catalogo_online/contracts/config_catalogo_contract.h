#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The online catalogue and digital menu settings as the centralised base stores them, with
// their opening hours (horario_atendimento_contract.h). Images travel as Base64 and colours
// with a leading "#", stored without it. The migration's last order id is read, never written.
class ConfigCatalogoContract : public ISincContract<ConfiguracaoCatalogoDto> {
public:
    ConfigCatalogoContract() = default;
    ConfigCatalogoContract(ConfiguracaoCatalogoDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigCatalogoContract& fromJson(const nlohmann::ordered_json& json) override;
};
