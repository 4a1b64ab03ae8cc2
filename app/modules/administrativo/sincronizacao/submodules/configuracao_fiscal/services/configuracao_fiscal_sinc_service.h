#pragma once

#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/configuracao_fiscal/contracts/configuracao_fiscal_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/configuracao_fiscal/services/i_configuracao_fiscal_sinc_service.h"

class ConfiguracaoFiscalSincService
    : public RecordSincService<ConfiguracaoFiscalDto, ConfiguracaoFiscalContract, IConfiguracaoFiscalRepositoryLocal,
                               IConfiguracaoFiscalSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("configuracoesfiscais"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configuração fiscal"); }
};
