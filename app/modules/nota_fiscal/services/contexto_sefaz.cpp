/*
 * Reads the fiscal settings first, because their environment selects the endpoint row and their
 * certificate entry feeds the certificate load. Missing settings end the call with an exception,
 * while a missing endpoint row only leaves webService null.
 */
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"

#include "app/modules/administrativo/nfe_config/exceptions/nfe_config_not_configured_exception.h"
#include "pkg_utils/connectivity/connectivity_utils.h"

ContextoSefaz::VerificacaoOnline ContextoSefaz::verificacaoPadrao() {
    return [] { return ConnectivityUtils::isOnline(); };
}

NfeConfigDto ContextoSefaz::configuracao(const INfeConfigRepositoryLocal& nfeConfigRepository) {
    const std::optional<NfeConfigDto> config = nfeConfigRepository.get();
    if (!config) throw NFeConfigNotConfiguredException(kSemConfiguracao);
    return *config;
}

ContextoSefaz ContextoSefaz::carregar(const INfeConfigRepositoryLocal& nfeConfigRepository,
                                      const INFeWebServiceConfigurationService& webServiceService, EnumModelo modelo) {
    ContextoSefaz contexto;
    contexto.config = configuracao(nfeConfigRepository);
    if (const auto row = webServiceService.getWebServiceNFe(contexto.config.ambiente, modelo))
        contexto.webService = std::make_shared<const NFeWebServiceConfigurationDto>(*row);
    // Settings without a certificate pass on the file and password of an empty DTO, so
    // Certificate::load decides how that case ends.
    const CertificadoDigitalDto certificado = contexto.config.certificadoDigital.value_or(CertificadoDigitalDto{});
    contexto.certificado = Certificate::load(certificado.certificadoDigitalArquivo, certificado.senha);
    return contexto;
}
