#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/produto/services/i_produto_sinc_service.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/services/i_prod_complemento_service.h"
#include "app/modules/produto/submodules/prod_composicao/services/prod_composicao_item_service.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/shared/services/base_service.h"

// The products as the rest of the program asks for them. While the centralised base is
// active every write goes there first (whole products as POST/PUT, narrow fiscal and
// marketplace changes as partial updates) and the local table stores what it answered.
class ProdutoService : public BaseService<ProdutoDto, ProdutoRepositoryLocal> {
public:
    ProdutoService(std::shared_ptr<ProdutoRepositoryLocal> repository, std::shared_ptr<IProdutoSincService> sinc,
                   std::shared_ptr<ProdComposicaoItemService> composicaoItens,
                   std::shared_ptr<IProdComplementoService> complementos, std::shared_ptr<ProdGrupoService> grupos);

    QList<ProdutoDto> getAll() const { return BaseService::getAll(); }
    QList<ProdutoDto> getByListIds(const QStringList& ids, DatabaseExecutor* txn = nullptr) const;
    // Sale-screen products that can be sold now: stock above zero, or not a normal product.
    QList<ProdutoDto> getApenasProdutosComEstoque() const;
    QList<ProdutoDto> getProdutosAutoatendimento(bool apenasComEstoque = false) const;
    QHash<QString, double> getQtdEstoqueProdutos(bool apenasComEstoque, bool autoatendimento) const;
    // The sales counter's products, restricted as the lists above (kiosk products, with stock),
    // as ProdutoRepositoryLocal::getProdutosPdv reads them.
    std::vector<ProdutoPdvDto> getProdutosPdv(bool apenasComEstoque, bool autoatendimento) const;
    QList<ProdutoDto> getProdutosBalancaEtiquetadora() const;
    QList<ProdutoDto> getProdutosVendidoCatalogo() const;
    QList<ProdutoDto> getProdutosNaoVendidoCatalogo() const;
    QList<ProdutoDto> getProdutosExibidosNoMenuDigital() const;
    QList<ProdutoDto> getProdutosNaoExibidosNoMenuDigital() const;
    // The ids alone of the same two lists.
    QSet<QString> getIdsProdutosNaoVendidoCatalogo() const;
    QSet<QString> getIdsProdutosNaoExibidosNoMenuDigital() const;
    // How many the catalogue sells, and the digital menu shows, without reading them.
    int countProdutosVendidoCatalogo() const;
    int countProdutosExibidosNoMenuDigital() const;
    // Multi-flavour products are left out of the three stock lists.
    QList<ProdutoDto> getProdutosEstoqueHabilitadoNoCatalogo() const;
    QList<ProdutoDto> getProdutosEstoqueHabilitadoNoMenuDigital() const;
    QList<ProdutoDto> getProdutosAvisoEscassezHabilitadoNoCatalogo() const;
    QList<ProdutoDto> getProdutosTipoNormal() const;
    QList<ProdutoDto> getMultissaboresIFood(const std::optional<QStringList>& idsProdutos = std::nullopt) const;
    QList<ProdutoDto> getProdutosComNcmInvalido() const { return repository().getProdutosComNcmInvalido(); }
    int getCountProdutosOrcamentoDorvak() const { return repository().getCountProdutosOrcamentoDorvak(); }
    QList<ProdutoDorvakDto> getProdutosDorvak(const QString& where = QString(), const QVariantList& whereArgs = {}) const {
        return repository().getProdutosDorvak(where, whereArgs);
    }
    bool existsProdutoAtivo(const QString& codBarras) const { return repository().existsProdutoAtivo(QString(), codBarras); }
    QList<ProdutoDto> getByCodigoBarras(const QString& codigo) const { return repository().getByFilters(codigo); }
    QList<ProdutoDto> getProdutosByIdPontoImpressao(const QString& id) const {
        return repository().getProdutosByIdPontoImpressao(id);
    }
    QList<ProdutoDto> produtosConfiguradosEmOutroPontoImpressao(const QString& id) const {
        return repository().produtosConfiguradosEmOutroPontoImpressao(id);
    }

    // With the centralised base, sends the products' fiscal fields to the central server as one
    // patch document and gives back the products it keeps; without it, the products as given.
    // A request: made before the transaction that writes them, which would otherwise hold the
    // database for the request's whole length.
    QList<ProdutoDto> enviarDadosFiscais(const QList<ProdutoDto>& produtos);
    // Writes each product's fiscal fields in `txn`, as enviarDadosFiscais gave them back.
    void updateDadosFiscaisInTransaction(QList<ProdutoDto> produtos, DatabaseExecutor& txn);
    // All products or none.
    void updateNcm(const QList<ProdutoDto>& produtos);
    void updateCest(const QList<ProdutoDto>& produtos);
    // The kiosk flag of each product as the record carries it, nothing else of the product
    // (updateFlags): one partial update to the centralised base while it is active, else one
    // local transaction.
    void updateExibidoNoAutoatendimento(const QList<ProdutoDto>& produtos);
    // The same for the marketplace flag: without the centralised base the product triggers
    // queue each changed product for the marketplace menu.
    void updateVendidoNoIFood(const QList<ProdutoDto>& produtos);
    // One flag of a product as a channel's product choice sets it: its field in the centralised
    // base's partial update, its column here (written in code, never from outside).
    struct FlagProduto {
        QString campo;
        QString coluna;
        bool valor = false;
    };
    // Each product's flags, products in order and each one's flags together: one partial update
    // to the centralised base while it is active, else one local transaction writing those
    // columns alone, so what a sale or another screen changed in the products meanwhile stays.
    void updateFlags(const QList<QPair<QString, QList<FlagProduto>>>& flagsPorProduto);
    void updateIdIFood(const ProdutoDto& produto);
    void removerTodosIdIFood();
    void recarregarProdutosParaSincronizacaoIFood() { repository().recarregarProdutosParaSincronizacaoIFood(); }
    // Clears the marketplace's pizza ids: of the multi-flavour products sold there and their
    // toppings through the cloud while the centralised base is active, else of every
    // product, composition item, add-on group and add-on item here.
    void removerTodosIdPizzaIFood();
    // Clears the marketplace ids of the pizza subgroups that no multi-flavour product sold on
    // the marketplace uses any more (saving their groups), and those of the multi-flavour
    // products no longer sold there and their toppings. Each step commits on its own.
    void limparIdsPizzaInutilizados();

protected:
    std::optional<ProdutoDto> onPostBaseCentralizada(const ProdutoDto& produto) override;
    std::optional<ProdutoDto> onPutBaseCentralizada(const ProdutoDto& produto, DatabaseExecutor* txn) override;
    std::optional<ProdutoDto> onDeleteBaseCentralizada(const ProdutoDto& produto) override;
    void onPatchBaseCentralizada(const JsonPatchDocument& documento) override;

private:
    QList<ProdutoDto> getAllWhere(const QString& where, const QVariantList& whereArgs) const;
    // One operation per product on a single field, through the partial update.
    void updateCampo(const QList<ProdutoDto>& produtos, const QString& campo,
                     const std::function<nlohmann::ordered_json(const ProdutoDto&)>& valor);

    // The item operations first, then the product operations, then the groups' saves; with the
    // centralised base active every call to it ends before their one local transaction.
    void enviarOuLimparIdsPizza(const QList<Operations>& itens, const QList<Operations>& produtos,
                                const QList<ProdGrupoDto>& grupos = {});

    std::shared_ptr<IProdutoSincService> sinc_;
    std::shared_ptr<ProdComposicaoItemService> composicaoItens_;
    std::shared_ptr<IProdComplementoService> complementos_;
    std::shared_ptr<ProdGrupoService> grupos_;
};
