#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/contracts/pesagem_automatica_contracts.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/i_pesagem_automatica_sinc_services.h"
#include "app/modules/pesagem_automatica/repositories/pesagem_automatica_vinculacao_repository.h"

class PesagemAutomaticaVinculacaoSincService
    : public RecordSincService<PesagemAutomaticaVinculacaoDto, PesagemAutomaticaVinculacaoContract,
                               PesagemAutomaticaVinculacaoRepository> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("PesagemAutomaticaVinculacao"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("vinculação do Vavaved Avavadived"); }
};
