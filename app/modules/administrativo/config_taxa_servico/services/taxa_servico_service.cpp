/*
 * Puts a validation in front of both save paths of the base service and forwards its three
 * centralised-base hooks to the fee synchronisation service. The hooks keep no logic of their own:
 * each hands the fee on and returns what that service answers.
 */
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

TaxaServicoService::TaxaServicoService(std::shared_ptr<TaxaServicoRepositoryLocal> repository,
                                       std::shared_ptr<ITaxaServicoSincService> sinc)
    : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

TaxaServicoDto TaxaServicoService::saveOrUpdate(const TaxaServicoDto& taxa) {
    // A refusal throws here, so the base save below is not entered; the check has to stay first.
    repository().validate(taxa);
    return BaseService::saveOrUpdate(taxa);
}

TaxaServicoDto TaxaServicoService::saveOrUpdateInTransaction(const TaxaServicoDto& taxa, DatabaseExecutor& txn) {
    // Checked again because this path enters the base's transactional save directly and does not
    // pass through `saveOrUpdate`.
    repository().validate(taxa);
    return BaseService::saveOrUpdateInTransaction(taxa, txn);
}

std::optional<TaxaServicoDto> TaxaServicoService::onPostBaseCentralizada(const TaxaServicoDto& taxa) {
    return sincServiceExigido(sinc_).post(taxa);
}

std::optional<TaxaServicoDto> TaxaServicoService::onPutBaseCentralizada(const TaxaServicoDto& taxa, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(taxa);
}

std::optional<TaxaServicoDto> TaxaServicoService::onDeleteBaseCentralizada(const TaxaServicoDto& taxa) {
    return sincServiceExigido(sinc_).put(taxa);
}
