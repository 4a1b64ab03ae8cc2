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
    // A base without one gets a first state, there first. Either way the base's state becomes
    // this device's only row: a row of another id kept from before would be what a local read
    // might find.
    std::optional<Envio> primeiro;
    if (estados.isEmpty()) primeiro = enviarBaseCentralizada(novo());
    DfeConfigDto config = primeiro ? primeiro->record : estados.first();
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        repository().removerOutros(config.base->id, txn);
        config = primeiro ? gravarInTransaction(*primeiro, txn) : saveOrUpdateInTransactionLocal(config, txn);
    });
    return config;
}
