#pragma once

#include <optional>

#include "app/modules/nfe_web_service_configuration/dtos/nfe_web_service_configuration_dto.h"

class INFeWebServiceConfigurationService {
public:
    virtual ~INFeWebServiceConfigurationService() = default;
    // The endpoint row of the company's state for the environment and model; none when the
    // table has no such row. Throws "Cidade da empresa não configurada" when the company's
    // city or its state is missing.
    virtual std::optional<NFeWebServiceConfigurationDto> getWebServiceNFe(EnumAmbiente ambiente, EnumModelo modelo) const = 0;
};
