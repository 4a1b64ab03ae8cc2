#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/contracts/fechamento_caixa_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/services/i_fechamento_caixa_sinc_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"

// A session travels whole, its totals inside it, so the initial upload sends fewer per request.
class FechamentoCaixaSincService : public RecordSincService<FechamentoCaixaDto, FechamentoCaixaContract,
                                                            FechamentoCaixaRepositoryLocal, IFechamentoCaixaSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("FechamentosCaixas"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("fechamentos de caixa"); }
    int dadosPorRequisicao() const override { return 200; }
};
