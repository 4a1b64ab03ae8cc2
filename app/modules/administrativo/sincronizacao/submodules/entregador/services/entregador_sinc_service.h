#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/contracts/entregador_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/i_entregador_sinc_service.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"

class EntregadorSincService
    : public RecordSincService<EntregadorConfigDto, EntregadorContract,
                               EntregadorRepositoryLocal, IEntregadorSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("entregador"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("entregador"); }

    void desvincularRovix(const EntregadorConfigDto& entregador) override {
        putOperacao(QStringLiteral("desvincular-rovix"), entregador.appEntregadorIdVinculacao);
    }
};
