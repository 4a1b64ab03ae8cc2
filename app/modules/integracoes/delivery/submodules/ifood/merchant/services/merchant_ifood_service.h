#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/merchant/dtos/merchant_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/api_sincronizacao_ifood_service.h"

class IMerchantIFoodService {
public:
    virtual ~IMerchantIFoodService() = default;
    virtual QList<MerchantIFood> listMerchants() const = 0;
    virtual MerchantIFoodDetail getDetails(const QString& merchantId) const = 0;
    virtual QList<MerchantIFoodStatus> listStatus(const QString& merchantId) const = 0;
};

// The shop's restaurants at the marketplace, read anew at every call; nothing is stored.
// An answer of another shape fails the reading with FormatException.
class MerchantIFoodService : public IMerchantIFoodService, public ApiSincronizacaoIFoodService {
public:
    using ApiSincronizacaoIFoodService::ApiSincronizacaoIFoodService;

    QList<MerchantIFood> listMerchants() const override;
    MerchantIFoodDetail getDetails(const QString& merchantId) const override;
    QList<MerchantIFoodStatus> listStatus(const QString& merchantId) const override;
};
