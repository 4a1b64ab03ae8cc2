#pragma once

#include "app/modules/administrativo/config_comprovantes/repositories/config_comprovantes_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The receipt settings' service as every screen and the counter use it.
class IConfigComprovantesService : public BaseConfigService<ConfigComprovantesDto, IConfigComprovantesRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;

    // Saves the settings. Every sale raises the stored next attendance number, so a screen's
    // copy of it goes stale while the screen is open: unless `gravarProximoNumero` (the operator
    // typed a number or restarted it), the number stored when the save's transaction runs stays.
    ConfigComprovantesDto salvar(const ConfigComprovantesDto& record, bool gravarProximoNumero) {
        if (gravarProximoNumero) return saveOrUpdate(record);
        Envio envio = enviarBaseCentralizada(record);
        return SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            const std::optional<ConfigComprovantesDto> guardado = repository().get(&txn);
            if (guardado && guardado->proximoNumeroAtendimento)
                envio.record.proximoNumeroAtendimento = guardado->proximoNumeroAtendimento;
            return gravarInTransaction(std::move(envio), txn);
        });
    }
};

// The receipt settings; never nothing: without a live row, the default record.
class ConfigComprovantesService : public IConfigComprovantesService {
public:
    using IConfigComprovantesService::IConfigComprovantesService;

    std::optional<ConfigComprovantesDto> get() const override {
        return IConfigComprovantesService::get().value_or(ConfigComprovantesDto());
    }
};
