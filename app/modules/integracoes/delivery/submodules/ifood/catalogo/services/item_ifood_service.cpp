/*
 * Places, updates and removes a product in a category through one address, where the HTTP method
 * alone tells the three apart. Both methods fill in the category and product ids and let a 404
 * steer them: an update turns into a placement, a removal counts as done.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/item_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"

namespace item_ifood_service {

const QString kItem = QStringLiteral("/catalog/v2.0/merchants/:merchant_id/categories/:category_id/products/:product_id");

QList<QPair<QString, QString>> variaveis(const QString& categoryId, const QString& productId) {
    return {{QStringLiteral(":category_id"), categoryId}, {QStringLiteral(":product_id"), productId}};
}

}  // namespace item_ifood_service

void ItemIFoodService::sincronizar(const QString& categoryId, const QString& productId, const ItemIFood& item,
                                   bool criado) const {
    const auto enviar = [&](ApiIFoodMethod metodo) {
        executarNaLoja(metodo, item_ifood_service::kItem, item_ifood_service::variaveis(categoryId, productId), item.toJson());
    };
    if (criado) return enviar(ApiIFoodMethod::post);
    try {
        enviar(ApiIFoodMethod::patch);
    } catch (const ApiIFoodCatalogNotFoundException&) {
        // This exception goes up unchanged before any status is looked at, so it does not lead to
        // the post below.
        throw;
    } catch (const ApiIFoodException& e) {
        // A product published but not placed (its run failed in between) would otherwise fail
        // the update on every run from then on.
        if (e.statusCode() != 404) throw;
        enviar(ApiIFoodMethod::post);
    }
}

void ItemIFoodService::deletar(const QString& categoryId, const QString& productId) const {
    try {
        executarNaLoja(ApiIFoodMethod::del, item_ifood_service::kItem, item_ifood_service::variaveis(categoryId, productId));
    } catch (const ApiIFoodException& e) {
        // Because a repeated removal passes, ProdutoIFoodService::sincronizar, which takes the
        // item out before it deletes the product, can run again after stopping halfway.
        if (e.statusCode() != 404) throw;
    }
}
