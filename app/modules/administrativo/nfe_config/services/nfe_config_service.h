#pragma once

#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The NF-e and NFC-e settings row. Its write-through to the centralised base is the base
// service's (nothing is sent until the settings' sync service exists).
class NfeConfigService : public BaseConfigService<NfeConfigDto, INfeConfigRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;

    // A certificate brought by the purchase-invoice download; the caller reloads the
    // application's certificate afterwards.
    NfeConfigDto adicionarCertificado(const NfeConfigDto& record) {
        NfeConfigDto sent = record;
        if (BaseCentralizadaState::ativada()) sent = onPostBaseCentralizada(record).value_or(record);
        return repository().adicionarCertificado(sent);
    }

    // The counter's contingency switch: only the three contingency columns are written.
    void updateNfcContingenciaOffline(const NfeConfigDto& record) {
        repository().updateNfcContingenciaOffline(record);
    }
};
