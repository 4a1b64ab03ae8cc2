#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/nfe_web_service_configuration/repositories/nfe_web_service_configuration_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"

// Picks the SEFAZ endpoint row of the company's state. Contingency is not considered: the
// lookup always yields the state's normal authoriser.
class NFeWebServiceConfigurationService : public INFeWebServiceConfigurationService {
public:
    NFeWebServiceConfigurationService(std::shared_ptr<INFeWebServiceConfigurationRepositoryLocal> repository,
                                      std::shared_ptr<DadosEmpresaService> dadosEmpresaService);

    std::optional<NFeWebServiceConfigurationDto> getWebServiceNFe(EnumAmbiente ambiente, EnumModelo modelo) const override;

    // A sandbox plays homologation with a stand-in (DeploymentSettings::kSefazHomologacaoStandInUrl):
    // the row's services then go to that base address. Production rows are never redirected.
    static void redirecionarHomologacaoParaStandIn(NFeWebServiceConfigurationDto& row);

private:
    std::shared_ptr<INFeWebServiceConfigurationRepositoryLocal> repository_;
    std::shared_ptr<DadosEmpresaService> dadosEmpresaService_;
};
