#pragma once

#include "app/modules/administrativo/config_autoatendimento/repositories/config_autoatendimento_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/contracts/config_autoatendimento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/services/i_config_autoatendimento_sinc_service.h"

// The kiosk settings' sync. A downloaded setting takes the device's own POS link and screen
// pinning from the live local row (none and off without one): they never travel.
class ConfigAutoatendimentoSincService
    : public RecordSincService<ConfigAutoatendimentoDto, ConfigAutoatendimentoContract,
                               ConfigAutoatendimentoRepositoryLocal, IConfigAutoatendimentoSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("configAutoatendimento"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configuração de autoatendimento"); }

protected:
    void antesDeGravar(ConfigAutoatendimentoDto& config, DatabaseExecutor& txn) override {
        if (const std::optional<ConfigAutoatendimentoDto> local = repository().get(&txn)) {
            config.idConfigPagamentoIntegradoPos = local->idConfigPagamentoIntegradoPos;
            config.fixarTelaAutomaticamente = local->fixarTelaAutomaticamente;
        }
    }
};
