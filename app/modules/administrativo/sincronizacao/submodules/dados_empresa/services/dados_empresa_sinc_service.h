#pragma once

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/contracts/dados_empresa_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/i_dados_empresa_sinc_service.h"

class DadosEmpresaSincService
    : public RecordSincService<DadosEmpresaDto, DadosEmpresaContract,
                               DadosEmpresaRepositoryLocal, IDadosEmpresaSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("dadosempresas"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("dados da empresa"); }
};
