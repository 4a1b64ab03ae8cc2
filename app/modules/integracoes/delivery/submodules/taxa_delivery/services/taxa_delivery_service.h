#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/taxa_delivery/services/i_taxa_delivery_sinc_service.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/shared/services/base_service.h"

// The configured delivery fees.
class ITaxaDeliveryService {
public:
    virtual ~ITaxaDeliveryService() = default;
    // Every live fee.
    virtual QList<TaxaDeliveryDto> getAll() const = 0;
    // Inserts a new fee or updates a stored one; answers it as stored.
    virtual TaxaDeliveryDto saveOrUpdate(const TaxaDeliveryDto& taxa) = 0;
    // The soft delete.
    virtual void deleteRecord(const TaxaDeliveryDto& taxa) = 0;
};

// The fees, written through to the centralised base while it is active. A fee is validated
// before anything else happens, so one the repository would refuse never reaches the base,
// and through it other devices.
class TaxaDeliveryService : public BaseService<TaxaDeliveryDto, TaxaDeliveryRepositoryLocal>, public ITaxaDeliveryService {
public:
    TaxaDeliveryService(std::shared_ptr<TaxaDeliveryRepositoryLocal> repository, std::shared_ptr<ITaxaDeliverySincService> sinc);

    QList<TaxaDeliveryDto> getAll() const override { return BaseService::getAll(); }
    TaxaDeliveryDto saveOrUpdate(const TaxaDeliveryDto& taxa) override;
    void deleteRecord(const TaxaDeliveryDto& taxa) override { BaseService::deleteRecord(taxa); }

protected:
    std::optional<TaxaDeliveryDto> onPostBaseCentralizada(const TaxaDeliveryDto& taxa) override;
    std::optional<TaxaDeliveryDto> onPutBaseCentralizada(const TaxaDeliveryDto& taxa, DatabaseExecutor* txn) override;
    // A deletion goes as PUT of the fee carrying its deletion time.
    std::optional<TaxaDeliveryDto> onDeleteBaseCentralizada(const TaxaDeliveryDto& taxa) override;

private:
    std::shared_ptr<ITaxaDeliverySincService> sinc_;
};
