#pragma once

#include <functional>
#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/catalog_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_pizza_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/versao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/dtos/sincronizacao_ifood_context.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/dtos/sincronizacao_ifood_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sync_ifood_worker.h"

class SqliteDatabase;

class ISincronizacaoIFoodService {
public:
    virtual ~ISincronizacaoIFoodService() = default;
    virtual int quantidadeItensParaSincronizar() const = 0;
    virtual void sincronizar(SincronizacaoIFoodContext& context) const = 0;
    virtual void limparBase() const = 0;
};

// Works off the queue of menu changes: groups first (the categories the rest need), then the
// subgroups' pizzas, then the products with their add-on groups, one request at a time, each queue row deleted once its
// entity was sent, so a run that fails or is stopped leaves exactly what is still to send.
// Blocking: run it on a worker; the operator's cancel is read between rows and steps.
class SincronizacaoIFoodService : public ISincronizacaoIFoodService {
public:
    struct Servicos {
        std::function<std::shared_ptr<SqliteDatabase>()> banco;
        std::shared_ptr<ConfiguracaoIFoodService> configuracao;
        std::shared_ptr<SyncIFoodWorker> worker;
        std::shared_ptr<ProdGrupoRepositoryLocal> grupos;
        std::shared_ptr<ProdutoRepositoryLocal> produtos;
        std::shared_ptr<ProdComplementoRepositoryLocal> complementos;
        std::shared_ptr<ProdComplementoItemRepositoryLocal> complementoItens;
        std::shared_ptr<ProdComposicaoItemService> composicaoItens;
        std::shared_ptr<ProdutoIFoodService> produtosIFood;
        std::shared_ptr<ProdutoPizzaIFoodService> pizzasIFood;
        std::shared_ptr<CategoriaIFoodService> categorias;
        std::shared_ptr<ComplementoIFoodService> complementosIFood;
        std::shared_ptr<VersaoIFoodService> versao;
        std::shared_ptr<ICatalogIFoodService> catalogos;
        // The pause the marketplace needs after a catalogue upgrade before it takes requests.
        int esperaAposAtualizacaoMs = 10000;
    };

    explicit SincronizacaoIFoodService(Servicos servicos) : s_(std::move(servicos)) {}
    // The run with every marketplace sender it needs, over the catalogue's own services.
    static std::shared_ptr<SincronizacaoIFoodService> criar(
        std::function<std::shared_ptr<SqliteDatabase>()> banco, std::shared_ptr<ConfiguracaoIFoodService> configuracao,
        std::shared_ptr<ProdutoService> produtos, std::shared_ptr<ProdGrupoService> grupos,
        std::shared_ptr<ProdFotoService> fotos, std::shared_ptr<ProdComplementoRepositoryLocal> complementos,
        std::shared_ptr<ProdComplementoItemRepositoryLocal> complementoItens,
        std::shared_ptr<ProdComposicaoItemService> composicaoItens);

    int quantidadeItensParaSincronizar() const override;
    // One run. A catalogue the marketplace no longer knows is replaced by the merchant's first
    // one, and an outdated catalogue is upgraded and rebuilt, once each per run: a second time
    // ends the run with "Nenhum catálogo foi encontrado." or "A versão do catálogo está
    // desatualizada.".
    void sincronizar(SincronizacaoIFoodContext& context) const override;
    // Removes the whole menu from the marketplace and queues every group and product sold
    // there again; a missing catalogue is replaced once, as in a run.
    void limparBase() const override;

    void sincronizarGrupos(const QList<SincronizacaoIFoodDto>& rows) const;
    // Each queued subgroup's pizza, or its withdrawal when it has nothing left to sell there; a
    // pizza the marketplace refused for a conflict, a failure of its own or a concurrent change
    // adds its text to the context's errors and leaves the queue like the others.
    void sincronizarSubgrupos(const QList<SincronizacaoIFoodDto>& rows, SincronizacaoIFoodContext& context) const;
    void sincronizarProdutos(const QList<SincronizacaoIFoodDto>& rows, const SincronizacaoIFoodContext& context) const;

private:
    void executar(SincronizacaoIFoodContext& context) const;
    void limpar() const;
    // Stores the merchant's first catalogue in the settings, when there are settings.
    void escolherPrimeiroCatalogo() const;
    void sincronizarSubgrupo(ProdSubgrupoDto& subgrupo, SincronizacaoIFoodContext& context) const;
    void deletar(const SincronizacaoIFoodDto& row) const;
    static void verificarCancelamento(const SincronizacaoIFoodContext& context);

    Servicos s_;
};
