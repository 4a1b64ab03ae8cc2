#pragma once

#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/services/i_nfe_config_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// The NF-e and NFC-e settings row; while the centralised base is active each write goes there
// first.
class NfeConfigService
    : public WriteThroughService<NfeConfigDto, INfeConfigRepositoryLocal, BaseConfigService, INfeConfigSincService> {
public:
    explicit NfeConfigService(std::shared_ptr<INfeConfigRepositoryLocal> repository,
                              std::shared_ptr<INfeConfigSincService> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)) {}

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
