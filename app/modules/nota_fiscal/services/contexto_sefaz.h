#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/i_nfe_web_service_configuration_service.h"
#include "pkg_certificate/src/certificate.h"

// What every exchange with SEFAZ starts from: the fiscal settings, the endpoint row of the
// company's state for the settings' environment and the document's model, and the company's
// certificate loaded from the settings. The row may be absent; each caller says what that means.
struct ContextoSefaz {
    NfeConfigDto config;
    std::shared_ptr<const NFeWebServiceConfigurationDto> webService;
    Certificate certificado;

    // Whether the machine reaches the internet; tests put their own answer in its place.
    using VerificacaoOnline = std::function<bool()>;
    static VerificacaoOnline verificacaoPadrao();

    static inline const QString kSemConfiguracao = QStringLiteral("As configurações da nota fiscal não foram cadastradas.");

    // The settings row, or "As configurações da nota fiscal não foram cadastradas.".
    static NfeConfigDto configuracao(const INfeConfigRepositoryLocal& nfeConfigRepository);
    static ContextoSefaz carregar(const INfeConfigRepositoryLocal& nfeConfigRepository,
                                  const INFeWebServiceConfigurationService& webServiceService, EnumModelo modelo);
};
