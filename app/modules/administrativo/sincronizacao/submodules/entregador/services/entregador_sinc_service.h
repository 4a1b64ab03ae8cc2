#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/contracts/entregador_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/i_entregador_sinc_service.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/shared/utils/logger.h"

// The drivers' sync. Each driver change from the feed tells `entregadoresAlterados` the drivers as
// stored, as the drivers' own service does after a local change: the driver app's poller follows
// a driver linked, unlinked or switched on another device.
class EntregadorSincService
    : public RecordSincService<EntregadorConfigDto, EntregadorContract,
                               EntregadorRepositoryLocal, IEntregadorSincService> {
public:
    explicit EntregadorSincService(std::shared_ptr<EntregadorRepositoryLocal> repository,
                                   std::function<void(const QList<EntregadorConfigDto>&)> entregadoresAlterados = {})
        : RecordSincService(std::move(repository)), entregadoresAlterados_(std::move(entregadoresAlterados)) {}

    QString endPoint() const override { return QStringLiteral("entregador"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("entregador"); }

    void desvincularRovix(const EntregadorConfigDto& entregador) override {
        putOperacao(QStringLiteral("desvincular-rovix"), entregador.appEntregadorIdVinculacao);
    }

protected:
    void depoisDeSalvar(const EntregadorConfigDto&) override {
        if (!entregadoresAlterados_) return;
        // The change is stored: a failure to read the drivers back is the poller's, not the feed's.
        try {
            entregadoresAlterados_(repository().getAll());
        } catch (const std::exception& falha) {
            Logger::saveLogFile(falha);
        }
    }

private:
    std::function<void(const QList<EntregadorConfigDto>&)> entregadoresAlterados_;
};
