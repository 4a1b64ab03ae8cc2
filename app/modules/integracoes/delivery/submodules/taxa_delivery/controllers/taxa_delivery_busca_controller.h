#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/services/taxa_delivery_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The list of delivery fees: every live fee by name (accents and case ignored), searched by the
// words of the name (every word must occur).
class TaxaDeliveryBuscaController : public IDefaultListController<TaxaDeliveryDto> {
public:
    explicit TaxaDeliveryBuscaController(std::shared_ptr<ITaxaDeliveryService> service) : service_(std::move(service)) {}

    QList<TaxaDeliveryDto> fetch() override;
    QList<TaxaDeliveryDto> where(const QList<TaxaDeliveryDto>& records, const QString& text) const override;
    void sort(QList<TaxaDeliveryDto>& records) const override;
    void onTap(const TaxaDeliveryDto& taxa) override;
    void addItem() override;

private:
    std::shared_ptr<ITaxaDeliveryService> service_;
};
