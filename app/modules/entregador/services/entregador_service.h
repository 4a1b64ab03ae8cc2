#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/i_entregador_sinc_service.h"
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/shared/api/i_vinculacao_api.h"

// The drivers over their table; while the centralised base is active each write goes there
// first through the drivers' sync service.
class EntregadorService : public WriteThroughService<EntregadorConfigDto, EntregadorRepositoryLocal, BaseService,
                                                     IEntregadorSincService>,
                          public IEntregadorService {
public:
    struct Servicos {
        std::shared_ptr<EntregadorRepositoryLocal> repository = std::make_shared<EntregadorRepositoryLocal>();
        // Needed only while the centralised base is active.
        std::shared_ptr<IEntregadorSincService> sinc;
        std::shared_ptr<IAppEntregadorApiService> entregadorApi;
        std::shared_ptr<IVinculacaoApi> vinculacao;
        // The company as the application holds it when a link is asked for.
        std::function<ContextoVinculacaoAplicativo()> contexto;
        // Told the drivers as stored after each change that may link, unlink or switch the app
        // of one (on the caller's thread): the driver app's poller follows them.
        std::function<void(const QList<EntregadorConfigDto>&)> entregadoresAlterados;
    };

    explicit EntregadorService(Servicos servicos);

    QList<EntregadorConfigDto> getAll() const override { return BaseService::getAll(); }
    std::optional<EntregadorConfigDto> getById(const QString& id) const override { return BaseService::getById(id); }
    EntregadorConfigDto saveOrUpdate(const EntregadorConfigDto& entregador) override;
    void deleteRecord(const EntregadorConfigDto& entregador) override;
    EntregadorConfigDto vincular(const QString& codigo, const EntregadorConfigDto& entregador) override;
    std::optional<EntregadorConfigDto> desvincular(const EntregadorConfigDto& entregador) override;
    bool verificaPedidoEntregadorAbertoByIdVinculacao(const QString& idVinculacao) override {
        return entregadorApi_->verificaPedidoEntregadorAbertoByIdVinculacao(idVinculacao);
    }
    bool verificaPedidoEntregadorAbertoByCpfCnpj(const QString& cpfCnpj) override {
        return entregadorApi_->verificaPedidoEntregadorAbertoByCpfCnpj(cpfCnpj);
    }

private:
    void avisarAlteracao() const;

    std::shared_ptr<IAppEntregadorApiService> entregadorApi_;
    std::shared_ptr<IVinculacaoApi> vinculacao_;
    std::function<ContextoVinculacaoAplicativo()> contexto_;
    std::function<void(const QList<EntregadorConfigDto>&)> entregadoresAlterados_;
};
