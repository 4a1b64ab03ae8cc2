#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/config_taxa_servico/controllers/config_taxa_servico_busca_controller.h"
#include "app/modules/administrativo/config_taxa_servico/stores/taxa_servico_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The service-fee form's controller: the fee being edited (a new one until the page gives a
// record), saved or deleted through the service; the list behind the page hears of it and
// the page closes. A fee may be marked as a tip only where the company issues NFC-e, and in
// its states only; a fee already marked keeps the mark visible anywhere, so it can be removed.
class ConfigTaxaServicoCadastroController : public IFormController {
    Q_OBJECT
public:
    // `notaFiscalHabilitada`: the company issues NFC-e. `uf`: the state of its address, if any.
    ConfigTaxaServicoCadastroController(std::shared_ptr<ITaxaServicoService> service,
                                        std::shared_ptr<ConfigTaxaServicoBuscaController> busca, bool notaFiscalHabilitada,
                                        QString uf);

    TaxaServicoStore& taxa() const { return *taxa_; }
    void setTaxaFromDto(const TaxaServicoDto& taxa) { taxa_ = TaxaServicoStoreFactory::fromDto(taxa); }

    bool notaFiscalHabilitada() const { return notaFiscalHabilitada_; }
    bool permiteGorjetaUf() const;
    // The "Gorjeta" checkbox is offered.
    bool exibirGorjeta() const { return notaFiscalHabilitada_ && permiteGorjetaUf(); }

    void load() override {}
    void save() override;
    void deleteRecord() override;
    bool canDelete() const override { return !taxa_->base.dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

private:
    std::shared_ptr<ITaxaServicoService> service_;
    std::shared_ptr<ConfigTaxaServicoBuscaController> busca_;
    bool notaFiscalHabilitada_;
    QString uf_;
    std::shared_ptr<TaxaServicoStore> taxa_ = std::make_shared<TaxaServicoStore>(BaseStoreFields(), false);
    // What the last save stored, or the last delete deleted, for the user-interface thread.
    std::optional<TaxaServicoDto> gravado_;
};
