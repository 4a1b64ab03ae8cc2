/*
 * Wraps the base service's read and write of the settings row with two optional callbacks, and
 * forwards the exchange with the centralised base to the sync service. The base operation runs
 * first, so the callbacks see only what it returned. A std::exception thrown by a callback is
 * logged and the result is still returned.
 */
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/shared/utils/logger.h"

ConfigMesasComandasService::ConfigMesasComandasService(std::shared_ptr<ConfigMesasComandasRepositoryLocal> repository,
                                                       std::shared_ptr<IConfigMesasComandasSincService> sinc,
                                                       AoSalvar aoSalvar, AoSalvar aoLer)
    : BaseConfigService(std::move(repository)),
      sinc_(std::move(sinc)),
      aoSalvar_(std::move(aoSalvar)),
      aoLer_(std::move(aoLer)) {}

// A failure in the base read is outside the try block, so it reaches the caller.
std::optional<ConfigMesasComandasDto> ConfigMesasComandasService::get() const {
    std::optional<ConfigMesasComandasDto> config = BaseConfigService::get();
    // Without a row, `aoLer_` is not called; an empty std::function would throw if called.
    if (config && aoLer_) {
        try {
            aoLer_(*config);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e, QString(), true);
        }
    }
    return config;
}

ConfigMesasComandasDto ConfigMesasComandasService::saveOrUpdate(const ConfigMesasComandasDto& config) {
    const ConfigMesasComandasDto salva = BaseConfigService::saveOrUpdate(config);
    // `salva`, not `config`, goes out, so listeners get the row as the base save answered it.
    if (aoSalvar_) {
        try {
            aoSalvar_(salva);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e, QString(), true);
        }
    }
    return salva;
}

std::optional<ConfigMesasComandasDto> ConfigMesasComandasService::onPostBaseCentralizada(
    const ConfigMesasComandasDto& config) {
    // `sinc_` may be null by the constructor's default, hence the pass through sincServiceExigido.
    return sincServiceExigido(sinc_).post(config);
}

std::optional<ConfigMesasComandasDto> ConfigMesasComandasService::onPutBaseCentralizada(
    const ConfigMesasComandasDto& config, DatabaseExecutor*) {
    // The transaction executor is left unused; only the record is sent.
    return sincServiceExigido(sinc_).put(config);
}
