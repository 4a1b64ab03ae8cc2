#pragma once

#include <QList>
#include <memory>
#include <utility>

#include "app/modules/administrativo/configuracoes_pendentes_nfe/enums/configuracoes_pendentes_nfe_description.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"

// Tests the four things NFC-e needs: the company's street, its state registration, the
// outgoing tax rules and the NF-e settings with NFC-e on.
class ConfiguracoesPendentesNFeService {
public:
    ConfiguracoesPendentesNFeService(std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresa,
                                     std::shared_ptr<IConfiguracaoFiscalRepositoryLocal> configuracaoFiscal,
                                     std::shared_ptr<INfeConfigRepositoryLocal> nfeConfig)
        : dadosEmpresa_(std::move(dadosEmpresa)),
          configuracaoFiscal_(std::move(configuracaoFiscal)),
          nfeConfig_(std::move(nfeConfig)) {}

    // Each item in the checklist's order with whether it is complete. Database errors propagate.
    QList<std::pair<ConfiguracoesPendentesNFeDescription, bool>> get() const;

private:
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresa_;
    std::shared_ptr<IConfiguracaoFiscalRepositoryLocal> configuracaoFiscal_;
    std::shared_ptr<INfeConfigRepositoryLocal> nfeConfig_;
};
