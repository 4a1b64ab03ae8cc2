#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_pizza_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

ProdutoPizzaIFoodService::ProdutoPizzaIFoodService(std::shared_ptr<ConfiguracaoIFoodService> configuracao,
                                                   std::shared_ptr<ProdutoService> produtos, ApiIFood::Limites limites)
    : ApiSincronizacaoIFoodService(std::move(configuracao), limites), produtos_(std::move(produtos)) {}

QList<ProductCategoryItemIFoodContract> ProdutoPizzaIFoodService::getAllProductCategoryItemFromApi() const {
    const nlohmann::ordered_json resposta =
        executarNaLoja(ApiIFoodMethod::get, QStringLiteral("/catalog/v2.0/merchants/:merchant_id/catalogs/:catalog_id/categories"));
    if (!resposta.is_array()) IFoodJson::campos.tipoInvalido("categories");
    QList<ProductCategoryItemIFoodContract> pizzas;
    for (const nlohmann::ordered_json& elemento : resposta) {
        const nlohmann::ordered_json& categoria = IFoodJson::campos.objeto(elemento, "categories");
        const nlohmann::ordered_json* modelo = IFoodJson::campo(categoria, "template");
        const QString texto = !modelo ? QString()
                              : modelo->is_string() ? QString::fromStdString(modelo->get<std::string>())
                                                    : QString::fromStdString(modelo->dump());
        if (!texto.startsWith(QLatin1String("PIZZA")) || !categoria.contains("items")) continue;
        const nlohmann::ordered_json& itens = categoria["items"];
        ProductCategoryItemIFoodContract pizza{IFoodJson::campos.texto(categoria, "id"), std::nullopt};
        if (itens.is_array() && !itens.empty())
            pizza.productId = IFoodJson::campos.texto(IFoodJson::campos.objeto(itens.back(), "items"), "productId");
        pizzas << pizza;
    }
    return pizzas;
}

void ProdutoPizzaIFoodService::deleteInApi(const QString& categoryId, const QString& productId) const {
    executarNaLoja(ApiIFoodMethod::del,
                   QStringLiteral("/catalog/v2.0/merchants/:merchant_id/categories/:category_id/products/:product_id"),
                   {{QStringLiteral(":category_id"), categoryId}, {QStringLiteral(":product_id"), productId}});
}

void ProdutoPizzaIFoodService::limparBase() const {
    for (const ProductCategoryItemIFoodContract& pizza : getAllProductCategoryItemFromApi())
        if (pizza.id && pizza.productId) deleteInApi(*pizza.id, *pizza.productId);
    produtos_->removerTodosIdPizzaIFood();
}
