/*
 * Saves or deletes the edited fee, then updates the list and closes the form. The work comes in
 * two steps: save() or deleteRecord() leaves its result in `gravado_`, and the matching after-step
 * reads it without a check, so it may run only once the first step has succeeded.
 */
#include "app/modules/administrativo/config_taxa_servico/controllers/config_taxa_servico_cadastro_controller.h"

#include "app/shared/components/navigation/navigator.h"

ConfigTaxaServicoCadastroController::ConfigTaxaServicoCadastroController(
    std::shared_ptr<ITaxaServicoService> service, std::shared_ptr<ConfigTaxaServicoBuscaController> busca,
    bool notaFiscalHabilitada, QString uf)
    : service_(std::move(service)), busca_(std::move(busca)), notaFiscalHabilitada_(notaFiscalHabilitada), uf_(std::move(uf)) {}

bool ConfigTaxaServicoCadastroController::permiteGorjetaUf() const {
    static const QStringList ufs{QStringLiteral("AM"), QStringLiteral("SP"), QStringLiteral("ES"), QStringLiteral("CE")};
    // The state is trimmed and upper-cased first, so " sp " counts as SP.
    if (ufs.contains(uf_.trimmed().toUpper())) return true;
    return taxa_->gorjeta();
}

void ConfigTaxaServicoCadastroController::save() { gravado_ = service_->saveOrUpdate(taxa_->toDto()); }

void ConfigTaxaServicoCadastroController::deleteRecord() {
    const TaxaServicoDto taxa = taxa_->toDto();
    service_->deleteRecord(taxa);
    // Set only after the service returns; if it throws, the earlier value stays.
    gravado_ = taxa;
}

void ConfigTaxaServicoCadastroController::afterSave() {
    // Replaces the store, so a reference obtained earlier from taxa() must not be used afterwards.
    taxa_ = TaxaServicoStoreFactory::fromDto(*gravado_);
    if (busca_) busca_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void ConfigTaxaServicoCadastroController::afterDelete() {
    if (busca_) busca_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}
