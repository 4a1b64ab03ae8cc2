#pragma once

#include <functional>

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/troca_polling.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/contracts/config_dorvak_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/services/i_config_dorvak_sinc_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"

// The tax-data service settings' sync. A downloaded record takes effect at once in the running
// application: its switch, the token the service's client sends, and the tax-data poller,
// moved to the device the record names.
class ConfigDorvakSincService : public RecordSincService<ConfigDorvakDto, ConfigDorvakContract,
                                                         ConfigDorvakRepositoryLocal, IConfigDorvakSincService> {
public:
    struct Aplicacao {
        // The application's integration switch and the token the tax-data client sends from
        // now on (none included); both run on the user-interface thread.
        std::function<void(bool)> setHabilitado;
        std::function<void(const std::optional<QString>&)> setToken;
        // The poller's start with the record (it starts only settings that allow it) and stop.
        std::function<void(const ConfigDorvakDto&)> iniciarPolling;
        std::function<void()> pararPolling;
    };

    ConfigDorvakSincService(std::shared_ptr<ConfigDorvakRepositoryLocal> repository, Aplicacao aplicacao);

    QString endPoint() const override { return QStringLiteral("ConfigDorvak"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do Fenmar"); }

protected:
    void depoisDeSalvar(const ConfigDorvakDto& config) override;

private:
    Aplicacao aplicacao_;
    TrocaPolling troca_;
};
