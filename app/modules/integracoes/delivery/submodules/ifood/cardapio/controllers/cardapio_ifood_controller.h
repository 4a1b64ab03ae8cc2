#pragma once

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <memory>

#include "app/modules/produto/dtos/produto_selecionar_dto.h"

class ISincronizacaoIFoodService;
class ProdComposicaoItemService;
class ProdutoService;
struct SincronizacaoIFoodContext;

// The marketplace menu screen's work: the operator's ticks become the products' marketplace
// flags, and the menu run takes them from there with the screen's own run context.
class CardapioIFoodController : public QObject {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<ProdutoService> produtos;
        std::shared_ptr<ISincronizacaoIFoodService> sincronizacao;
        std::shared_ptr<ProdComposicaoItemService> composicaoItens;
        std::function<bool()> baseCentralizadaAtiva;
        // Queues an entity ("produto", "prod_subgrupo") for the next menu run.
        std::function<void(const QString& entidade, const QString& id)> gerarSincronizacaoIFood;
    };

    explicit CardapioIFoodController(Servicos servicos);

    SincronizacaoIFoodContext& sincronizacaoIFoodContext() const { return *context_; }

    // Stores the flag of every row whose tick changed, on a worker; once stored, the rows'
    // opening ticks are the stored ones, so a second save sends only what changed since.
    QCoro::Task<> salvar(ProdutosSelecionar linhas);
    // The blocking half of `salvar`, for the products as the ticks left them. Without the
    // centralised base each flag is written alone, with a new last-change time, in one
    // transaction, and the product table's triggers queue the products. With it, each
    // product is queued here and the flags travel as one partial update; a multi-flavour
    // product put on sale whose flavour lacks its detailed description stops the save before
    // anything is sent.
    static void salvarProdutos(const Servicos& servicos, const QList<ProdutoDto>& alterados);

    // The menu run on a worker, with this screen's context.
    QCoro::Task<> sincronizarProdutosIFood();
    // The operator's request to stop the run between steps, or its clearing.
    void setCancel(bool cancelado);

private:
    Servicos s_;
    // Shared with the run's worker: the page may close while it runs.
    std::shared_ptr<SincronizacaoIFoodContext> context_;
};
