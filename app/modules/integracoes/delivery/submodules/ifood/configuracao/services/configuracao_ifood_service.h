#pragma once

#include <functional>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The marketplace settings. While the centralised base is active a save goes there first and
// what it answers is stored.
class ConfiguracaoIFoodService
    : public WriteThroughService<ConfiguracaoIFoodDto, IConfiguracaoIFoodRepositoryLocal, BaseConfigService> {
public:
    // The sync service is needed only while the centralised base is active.
    explicit ConfiguracaoIFoodService(std::shared_ptr<IConfiguracaoIFoodRepositoryLocal> repository,
                                      std::shared_ptr<IRecordSincService<ConfiguracaoIFoodDto>> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)) {}

    // Stores a pair the marketplace just gave, writing only the token columns, and only when it
    // differs from the stored one. It reaches the cloud like any settings edit, so every device
    // of the shop keeps a working token. Throws ApiIFoodConfigurationException without settings.
    void updateToken(const QString& accessToken, const QString& refreshToken);
    // The automatic acceptance of new orders, written alone and only when it changes, as the
    // token pair is; the other columns stay as another device may have left them.
    void setAceitarPedidoAutomaticamente(bool aceitar);

    // A save of the settings: switched off, they forget the merchant and the catalogue (the
    // tokens stay), so switching on again asks for both again.
    ConfiguracaoIFoodDto saveOrUpdate(const ConfiguracaoIFoodDto& record);
    ConfiguracaoIFoodDto saveOrUpdateInTransaction(const ConfiguracaoIFoodDto& record, DatabaseExecutor& txn);

private:
    static ConfiguracaoIFoodDto semLojaSeDesligado(ConfiguracaoIFoodDto record);
    // Reads the settings, lets `mudar` change them (false: nothing to write), sends them
    // through the write-through hook and writes `columns` alone.
    void gravarSomente(const QStringList& columns, const std::function<bool(ConfiguracaoIFoodDto&)>& mudar);
};
