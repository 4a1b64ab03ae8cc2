#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/i_entrada_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/i_entrada_manual_service.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/shared/components/default_list/search_index.h"

// One entry page's service: it keeps the page's product list and its search index, so a
// search per keystroke reads words prepared once.
class EntradaManualService : public IEntradaManualService {
public:
    EntradaManualService(std::shared_ptr<EntradaRepositoryLocal> entradas, std::shared_ptr<ProdutoRepositoryLocal> produtos,
                         std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes, std::shared_ptr<IEntradaSincService> sinc);

    QList<EntradaSimpleDto> getEntradasManuais(const std::optional<QDateTime>& dataInicial,
                                               const std::optional<QDateTime>& dataFinal,
                                               const QString& idFornecedor) const override;
    void carregarProdutos() override;
    QList<Produto> produtos() const override { return produtos_; }
    QList<Produto> getProdutosByText(const QString& texto) const override;
    void adicionarNovoProduto(const ProdutoDto& produto) override;
    void adicionarItemEntrada(EntradaStore& entrada, const ProdutoDto& produto, double precoCusto,
                              double quantidade) const override;
    void removerItemEntrada(EntradaStore& entrada, const EntradaItemStore& item) const override;
    std::optional<EntradaDto> getById(const QString& id) const override;
    void deleteEntrada(EntradaDto entrada) override;

private:
    std::shared_ptr<EntradaRepositoryLocal> entradas_;
    std::shared_ptr<ProdutoRepositoryLocal> produtosRepository_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<IEntradaSincService> sinc_;
    QList<Produto> produtos_;
    // The products' search keys, in their order; the index over them is made again at the
    // first search after the list changed.
    QList<QStringList> chaves_;
    mutable std::optional<SearchIndex> indice_;
};
