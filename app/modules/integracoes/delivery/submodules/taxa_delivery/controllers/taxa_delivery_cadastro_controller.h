#pragma once

#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/taxa_delivery/controllers/taxa_delivery_busca_controller.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/stores/taxa_delivery_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The delivery-fee form's controller: the fee being edited (a new one until the page gives a
// record), saved or deleted through the service; the list behind the page hears of it and the
// page closes. One per form, so a new fee never starts from one edited before.
class TaxaDeliveryCadastroController : public IFormController {
    Q_OBJECT
public:
    TaxaDeliveryCadastroController(std::shared_ptr<ITaxaDeliveryService> service,
                                   std::shared_ptr<TaxaDeliveryBuscaController> busca);

    TaxaDeliveryStore& taxa() const { return *taxa_; }
    void setTaxaFromDto(const TaxaDeliveryDto& taxa) { taxa_ = TaxaDeliveryStoreFactory::fromDto(taxa); }

    void load() override {}
    void save() override;
    void deleteRecord() override;
    // Saved before: it has a creation time.
    bool canDelete() const override { return !taxa_->base.dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

private:
    std::shared_ptr<ITaxaDeliveryService> service_;
    std::shared_ptr<TaxaDeliveryBuscaController> busca_;
    std::shared_ptr<TaxaDeliveryStore> taxa_ = std::make_shared<TaxaDeliveryStore>();
    // What the last save stored, or the last delete deleted, for the user-interface thread.
    std::optional<TaxaDeliveryDto> gravado_;
};
