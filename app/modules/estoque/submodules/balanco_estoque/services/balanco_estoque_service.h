#pragma once

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>

#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/i_balanco_estoque_sinc_service.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

// The stock counts. A pending count is saved here alone, never through the centralised base.
// Finishing one writes the finished count and its stock adjustments in one transaction; while
// the centralised base is active the centralised base finishes it first, before that
// transaction opens, so a slow answer holds no lock other writers wait on, and a failure there
// writes nothing.
class BalancoEstoqueService {
public:
    // The sync service is needed only while the centralised base is active.
    BalancoEstoqueService(std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos,
                          std::shared_ptr<const ProdutoRepositoryLocal> produtos,
                          std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                          std::shared_ptr<IBalancoEstoqueSincService> sinc);

    // The list screen's counts: the period's, in the statuses (all when none), of any product.
    QList<BalancoEstoqueDto> filtrar(const QDateTime& inicio, const QDateTime& fim,
                                     const QList<EnumStatusBalancoEstoque>& status) const;

    // Reads the products a count can count (normal ones, multi-flavour products left out),
    // sorted by description without accents. The four reads below need it done first.
    void carregarProdutos();
    const QList<ProdutoDto>& produtos() const;
    QList<ProdutoDto> getProdutosByText(const QString& texto) const;
    // A product is uncounted while it holds stock (negative stock too), no live line counted
    // it, and the count covers its group (an empty group list covers every group).
    bool existeProdutosNaoAdicionados(const QStringList& idsGrupos, const QStringList& idsProdutosContados) const;
    QList<ProdutoDto> buscarProdutosSemContagem(const QStringList& idsGrupos, const QStringList& idsProdutosContados) const;

    // A pending count is inserted or updated; a finished one is finished (finalizar). Either is
    // then reported to the maker. Blocks on the network while finishing with the centralised
    // base active: run it off the interface thread.
    BalancoEstoqueDto saveOrUpdate(const BalancoEstoqueDto& balanco);
    // Soft-deletes a stored count with its lines; the table refuses a finished one.
    void excluir(const BalancoEstoqueDto& balanco);
    // Answers the count as written with its adjustments: the centralised base's when it gave
    // any, else one per product counted by a live line, bringing its stock, read in the
    // writing transaction, to its counted total.
    BalancoEstoqueFinalizado finalizar(BalancoEstoqueDto balanco);

private:
    BalancoEstoqueFinalizado finalizarSemRelatar(BalancoEstoqueDto balanco);
    QList<ProdAjusteEstoqueDto> criarAjustesEstoque(const BalancoEstoqueDto& balanco, DatabaseExecutor& txn) const;
    // Every uncounted product when `todos`, else the first one alone.
    QList<ProdutoDto> semContagem(const QStringList& idsGrupos, const QStringList& idsProdutosContados, bool todos) const;

    std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos_;
    std::shared_ptr<const ProdutoRepositoryLocal> produtosRepository_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<IBalancoEstoqueSincService> sinc_;
    std::optional<QList<ProdutoDto>> produtos_;
};
