#pragma once

#include <functional>

#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/contracts/config_mesas_comandas_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/i_config_mesas_comandas_sinc_service.h"

// The tables-and-tabs setting's sync. Every setting a download handled becomes the
// application's current one (`aoReceber`, run on the user-interface thread, where that setting
// lives, without the download waiting for it), also when the download stored nothing because
// this device already had that row; a failure there is only logged and the download goes on.
class ConfigMesasComandasSincService
    : public RecordSincService<ConfigMesasComandasDto, ConfigMesasComandasContract, ConfigMesasComandasRepositoryLocal,
                               IConfigMesasComandasSincService> {
public:
    using AoReceber = std::function<void(const ConfigMesasComandasDto&)>;

    ConfigMesasComandasSincService(std::shared_ptr<ConfigMesasComandasRepositoryLocal> repository, AoReceber aoReceber)
        : RecordSincService(std::move(repository)), aoReceber_(std::move(aoReceber)) {}

    QString endPoint() const override { return QStringLiteral("configMesasComandas"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configuração das mesas e comandas"); }

protected:
    void depoisDeSalvar(const ConfigMesasComandasDto& config) override;

private:
    AoReceber aoReceber_;
};
