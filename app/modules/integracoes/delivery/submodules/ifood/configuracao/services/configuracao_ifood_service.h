#pragma once

#include <QMutex>
#include <functional>
#include <optional>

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
    // Stores the pair a renewal of `substituido` gave. The marketplace spent that refresh token
    // on the renewal, so the new pair is the only one that works from now on: when its write
    // fails it is kept in memory, laid over the stored settings by `comTokenRenovado` and
    // written by a later call, and the failure is thrown.
    void guardarTokenRenovado(const QString& substituido, const QString& accessToken, const QString& refreshToken);
    // `config` with the renewed pair that is not stored yet, after one more try to store it.
    // A stored pair that moved on meanwhile (a new activation) drops the kept one.
    ConfiguracaoIFoodDto comTokenRenovado(ConfiguracaoIFoodDto config);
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
    void esquecerTokenRenovado(const QString& refreshToken);

    struct TokenRenovado {
        QString substituido;
        QString accessToken;
        QString refreshToken;
    };
    QMutex tokenRenovadoMutex_;
    std::optional<TokenRenovado> tokenRenovado_;
};
