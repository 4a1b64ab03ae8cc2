#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/produto_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/item_ifood_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"

// The products of the merchant's catalogue: the shop's products sold on the marketplace, and
// the add-on items its option groups offer.
class ProdutoIFoodService : public ApiSincronizacaoIFoodService {
public:
    ProdutoIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao, std::shared_ptr<ProdutoService> produtos,
                        std::shared_ptr<ItemIFoodService> itens, std::shared_ptr<ProdFotoService> fotos,
                        ApiIFood::Limites limites = ApiIFood::kLimites);

    // Publishes a live product sold on the marketplace (created, or replaced, and placed in its
    // group's category) or withdraws one deleted or no longer sold, and stores the marketplace
    // id it ends with, on the record given too.
    void sincronizar(ProdutoDto& produto) const;

    // The new product's id.
    QString criarInApi(const ProdutoIFood& produto) const;
    void atualizarInApi(const ProdutoIFood& produto) const;
    void deleteInApi(const QString& productId) const;
    // The first page (up to 200) of the merchant's products: {"count", "elements"}.
    nlohmann::ordered_json getAllIdsFromApi() const;
    // Deletes the merchant's products page by page until none is left, then forgets every
    // product's marketplace id. A pass that leaves as many products as it found stops with
    // "Não foi possível remover todos os produtos do iFood." instead of going on for ever.
    void limparBase() const;
    void recarregarProdutosParaSincronizacao() const { produtos_->recarregarProdutosParaSincronizacaoIFood(); }
    void limparIdsPizzaInutilizados() const { produtos_->limparIdsPizzaInutilizados(); }

private:
    std::shared_ptr<ProdutoService> produtos_;
    std::shared_ptr<ItemIFoodService> itens_;
    std::shared_ptr<ProdFotoService> fotos_;
};
