/*
 * Guards and stores the static PIX settings: a save first passes the catalogue's payment check,
 * then goes to the base class, whose hooks send the record to the sync service for the centralised
 * base.
 */
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_formas_pagamento_service.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

// A null formasCatalogo is replaced by a default service, but a null sinc is kept as it is and
// matters only when a hook below runs.
PixConfigService::PixConfigService(std::shared_ptr<PixConfigRepositoryLocal> repository,
                                   std::shared_ptr<IRecordSincService<PixConfigDto>> sinc,
                                   std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasCatalogo)
    : BaseConfigService(std::move(repository)),
      sinc_(std::move(sinc)),
      formasCatalogo_(formasCatalogo ? std::move(formasCatalogo)
                                     : std::make_shared<ConfiguracaoCatalogoFormasPagamentoService>()) {}

PixConfigDto PixConfigService::saveOrUpdate(const PixConfigDto& config) {
    // The check gets the record about to be saved, not the stored one, and runs first so that its
    // exception stops the save before anything is written.
    formasCatalogo_->validarFormasPagamento({.pixConfigDto = config});
    return BaseConfigService::saveOrUpdate(config);
}

std::optional<PixConfigDto> PixConfigService::onPostBaseCentralizada(const PixConfigDto& config) {
    return sincServiceExigido(sinc_).post(config);
}

// The executor is not used: the sync service receives only the record.
std::optional<PixConfigDto> PixConfigService::onPutBaseCentralizada(const PixConfigDto& config, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(config);
}
