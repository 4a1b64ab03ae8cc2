#include "app/modules/administrativo/dfe_config/services/dfe_config_service.h"

#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"

DfeConfigService::DfeConfigService(std::shared_ptr<DfeConfigRepositoryLocal> repository,
                                   std::shared_ptr<IDfeConfigSincService> sinc)
    : WriteThroughService(std::move(repository), std::move(sinc)) {}

DfeConfigDto DfeConfigService::novo() {
    DfeConfigDto config;
    // Its id from the start: the centralised base keeps the state under the id it is posted with.
    config.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    config.dataHoraProximaConsulta = Clock::current().now();
    return config;
}

DfeConfigDto DfeConfigService::getConfig() {
    if (std::optional<DfeConfigDto> config = get()) return *config;
    return saveOrUpdate(novo());
}

DfeConfigDto DfeConfigService::getConfigCloud() {
    const QList<DfeConfigDto> estados = sinc().estados();
    if (estados.isEmpty()) return saveOrUpdate(novo());
    DfeConfigDto config = estados.first();
    SQFLiteHelper().getDb()->transaction(
        [&](Transaction& txn) { config = saveOrUpdateInTransactionLocal(config, txn); });
    return config;
}
