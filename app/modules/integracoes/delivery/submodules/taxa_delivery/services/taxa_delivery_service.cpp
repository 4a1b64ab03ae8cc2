#include "app/modules/integracoes/delivery/submodules/taxa_delivery/services/taxa_delivery_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

TaxaDeliveryService::TaxaDeliveryService(std::shared_ptr<TaxaDeliveryRepositoryLocal> repository,
                                         std::shared_ptr<ITaxaDeliverySincService> sinc)
    : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

TaxaDeliveryDto TaxaDeliveryService::saveOrUpdate(const TaxaDeliveryDto& taxa) {
    repository().validate(taxa);
    return BaseService::saveOrUpdate(taxa);
}

std::optional<TaxaDeliveryDto> TaxaDeliveryService::onPostBaseCentralizada(const TaxaDeliveryDto& taxa) {
    return sincServiceExigido(sinc_).post(taxa);
}

std::optional<TaxaDeliveryDto> TaxaDeliveryService::onPutBaseCentralizada(const TaxaDeliveryDto& taxa, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(taxa);
}

std::optional<TaxaDeliveryDto> TaxaDeliveryService::onDeleteBaseCentralizada(const TaxaDeliveryDto& taxa) {
    return sincServiceExigido(sinc_).put(taxa);
}
