#pragma once

#include <memory>

#include "app/modules/administrativo/config_taxa_servico/services/i_taxa_servico_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The list of configured service fees: every live fee by name, searched by the words of the
// name (accents and case ignored, every word must occur). A saved fee reported by the form
// goes to the end of the list until it is opened again.
class ConfigTaxaServicoBuscaController : public IDefaultListController<TaxaServicoDto> {
public:
    explicit ConfigTaxaServicoBuscaController(std::shared_ptr<ITaxaServicoService> service) : service_(std::move(service)) {}

    const std::shared_ptr<ITaxaServicoService>& service() const { return service_; }

    QList<TaxaServicoDto> fetch() override { return service_->getAll(); }
    QList<TaxaServicoDto> where(const QList<TaxaServicoDto>& records, const QString& text) const override;
    void sort(QList<TaxaServicoDto>&) const override {}
    void onTap(const TaxaServicoDto& taxa) override;
    void addItem() override;

private:
    std::shared_ptr<ITaxaServicoService> service_;
};
