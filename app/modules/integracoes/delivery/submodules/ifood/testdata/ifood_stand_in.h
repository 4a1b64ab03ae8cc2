#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/ifood/ifood_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

// The marketplace's double on an HTTPS stand-in, with this test process pointed at it for as
// long as the object lives: its address and the two test client pairs are deployed, the
// production pair is in use, and the client trusts the stand-in's authority.
class IFoodStandIn {
public:
    IFoodStandIn() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        url_.set(ifood.url().toUtf8());
        idProducao_.set(IFoodServer::kClientIdProducao);
        secretProducao_.set(IFoodServer::kClientSecretProducao);
        idHomologacao_.set(IFoodServer::kClientIdHomologacao);
        secretHomologacao_.set(IFoodServer::kClientSecretHomologacao);
        cnpj_.set(IFoodServer::kCnpjHomologacao);
        ApiIFoodCredenciais::definir(true);
    }
    ~IFoodStandIn() { ApiIFoodCredenciais::limpar(); }

    // New settings switched on and signed in to the double's merchant, on that catalogue.
    ConfiguracaoIFoodDto configuracao(const QString& catalogId) const {
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.iFoodHabilitado = true;
        config.accessToken = ifood.accessToken();
        config.refreshToken = ifood.refreshToken();
        config.merchantId = IFoodServer::kMerchantId;
        config.catalogId = catalogId;
        return config;
    }

    OskelApiServer server;
    IFoodServer ifood{server, server.baseUrl()};

private:
    ScopedEnvironmentVariable url_{ApiIFoodCredenciais::kApiUrlSetting};
    ScopedEnvironmentVariable idProducao_{ApiIFoodCredenciais::kClientIdProducaoSetting};
    ScopedEnvironmentVariable secretProducao_{ApiIFoodCredenciais::kClientSecretProducaoSetting};
    ScopedEnvironmentVariable idHomologacao_{ApiIFoodCredenciais::kClientIdHomologacaoSetting};
    ScopedEnvironmentVariable secretHomologacao_{ApiIFoodCredenciais::kClientSecretHomologacaoSetting};
    ScopedEnvironmentVariable cnpj_{ApiIFoodCredenciais::kCnpjHomologacaoSetting};
};
