#pragma once

#include <QList>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/catalog_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"

class ICatalogIFoodService {
public:
    virtual ~ICatalogIFoodService() = default;
    // The merchant's catalogues; without a merchant, those of the stored settings' merchant.
    virtual QList<CatalogIFood> listCatalogs(const std::optional<QString>& merchantId) const = 0;
};

// The merchant's catalogues at the marketplace, read anew at every call. Fails with "É
// necessário identificar a loja primeiro." when no merchant is known yet.
class CatalogIFoodService : public ICatalogIFoodService, public ApiSincronizacaoIFoodService {
public:
    using ApiSincronizacaoIFoodService::ApiSincronizacaoIFoodService;

    QList<CatalogIFood> listCatalogs(const std::optional<QString>& merchantId) const override;
};
