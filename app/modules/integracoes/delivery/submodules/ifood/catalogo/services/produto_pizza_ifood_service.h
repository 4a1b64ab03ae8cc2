#pragma once

#include <QList>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"
#include "app/modules/produto/services/produto_service.h"

// A pizza found in one of the catalogue's pizza categories.
struct ProductCategoryItemIFoodContract {
    std::optional<QString> id;
    std::optional<QString> productId;
};

// The pizzas of the merchant's catalogue, as far as taking them off it.
class ProdutoPizzaIFoodService : public ApiSincronizacaoIFoodService {
public:
    ProdutoPizzaIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao, std::shared_ptr<ProdutoService> produtos,
                             ApiIFood::Limites limites = ApiIFood::kLimites);

    // One entry per pizza category ("template" beginning with "PIZZA") that lists items: the
    // category and the product of its last item, the pizza item itself.
    QList<ProductCategoryItemIFoodContract> getAllProductCategoryItemFromApi() const;
    void deleteInApi(const QString& categoryId, const QString& productId) const;
    // Takes every pizza out of its category, then forgets the pizza ids here.
    void limparBase() const;

private:
    std::shared_ptr<ProdutoService> produtos_;
};
