#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"

// A product's place in its category: its price and availability there.
class ItemIFoodService : public ApiSincronizacaoIFoodService {
public:
    using ApiSincronizacaoIFoodService::ApiSincronizacaoIFoodService;

    // Places a product just created in its category, or updates the place of one published;
    // a published product the category does not hold (404 to the update) is placed anew.
    void sincronizar(const QString& categoryId, const QString& productId, const ItemIFood& item, bool criado) const;
    // Takes the product out of its category; one no longer there (404) is fine.
    void deletar(const QString& categoryId, const QString& productId) const;
};
