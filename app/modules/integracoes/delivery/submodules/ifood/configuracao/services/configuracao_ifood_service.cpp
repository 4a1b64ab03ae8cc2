/*
 * Saves the iFood configuration whole or by single columns, and keeps a renewed token pair in
 * memory until the database has it. Narrow changes pass through `gravarSomente`, which reads the
 * current record, lets a callback alter it and writes just the named columns.
 * `guardarTokenRenovado` keeps the pair before trying to store it, and `comTokenRenovado` applies
 * a pair still waiting to a configuration that was read, retrying the write. The mutex guards that
 * kept pair alone and is not held during database work.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"

#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/shared/utils/logger.h"

void ConfiguracaoIFoodService::updateToken(const QString& accessToken, const QString& refreshToken) {
    gravarSomente({QStringLiteral("access_token"), QStringLiteral("refresh_token")}, [&](ConfiguracaoIFoodDto& config) {
        if (config.accessToken == accessToken && config.refreshToken == refreshToken) return false;
        config.accessToken = accessToken;
        config.refreshToken = refreshToken;
        return true;
    });
}

void ConfiguracaoIFoodService::guardarTokenRenovado(const QString& substituido, const QString& accessToken,
                                                    const QString& refreshToken) {
    {
        QMutexLocker lock(&tokenRenovadoMutex_);
        // A renewal of a kept pair replaces it over the pair still stored.
        const QString armazenado =
            tokenRenovado_ && tokenRenovado_->refreshToken == substituido ? tokenRenovado_->substituido : substituido;
        tokenRenovado_ = TokenRenovado{armazenado, accessToken, refreshToken};
    }
    // If this throws, the next line is skipped and the pair stays kept for a later retry. The lock
    // is already released, as `esquecerTokenRenovado` takes the same non-recursive mutex.
    updateToken(accessToken, refreshToken);
    esquecerTokenRenovado(refreshToken);
}

ConfiguracaoIFoodDto ConfiguracaoIFoodService::comTokenRenovado(ConfiguracaoIFoodDto config) {
    std::optional<TokenRenovado> renovado;
    {
        QMutexLocker lock(&tokenRenovadoMutex_);
        renovado = tokenRenovado_;
    }
    if (!renovado) return config;
    // The row no longer holds the replaced token, so the kept pair is already stored or outdated
    // and must not overwrite it.
    if (config.refreshToken != renovado->substituido) {
        esquecerTokenRenovado(renovado->refreshToken);
        return config;
    }
    try {
        updateToken(renovado->accessToken, renovado->refreshToken);
        esquecerTokenRenovado(renovado->refreshToken);
    } catch (const std::exception& e) {
        // A failed write is only logged: the caller still gets the renewed pair, and the entry
        // stays for the next call.
        Logger::saveLogFile(e);
    }
    config.accessToken = renovado->accessToken;
    config.refreshToken = renovado->refreshToken;
    return config;
}

void ConfiguracaoIFoodService::esquecerTokenRenovado(const QString& refreshToken) {
    QMutexLocker lock(&tokenRenovadoMutex_);
    // The comparison protects a newer pair that another thread may have kept in the meantime.
    if (tokenRenovado_ && tokenRenovado_->refreshToken == refreshToken) tokenRenovado_.reset();
}

void ConfiguracaoIFoodService::setAceitarPedidoAutomaticamente(bool aceitar) {
    gravarSomente({QStringLiteral("aceitar_pedido_automaticamente")}, [&](ConfiguracaoIFoodDto& config) {
        if (config.aceitarPedidoAutomaticamente == aceitar) return false;
        config.aceitarPedidoAutomaticamente = aceitar;
        return true;
    });
}

void ConfiguracaoIFoodService::gravarSomente(const QStringList& columns,
                                             const std::function<bool(ConfiguracaoIFoodDto&)>& mudar) {
    std::optional<ConfiguracaoIFoodDto> config = get();
    if (!config) throw ApiIFoodConfigurationException();
    // The callback returns false when the values are already equal, which ends the call before
    // anything is written.
    if (!mudar(*config)) return;
    ConfiguracaoIFoodDto stored = writeThrough(*config, BaseCentralizadaState::ativada(), false, nullptr);
    repository().updateColumns(stored, columns);
}

// A disabled configuration keeps no merchant or catalog. Both whole-record saves below pass
// through here, so neither can store a disabled record with its shop still attached.
ConfiguracaoIFoodDto ConfiguracaoIFoodService::semLojaSeDesligado(ConfiguracaoIFoodDto record) {
    if (record.iFoodHabilitado) return record;
    if (!record.merchantId.trimmed().isEmpty()) record.merchantId = QString();
    if (!record.catalogId.trimmed().isEmpty()) record.catalogId = QString();
    return record;
}

ConfiguracaoIFoodDto ConfiguracaoIFoodService::saveOrUpdate(const ConfiguracaoIFoodDto& record) {
    return WriteThroughService::saveOrUpdate(semLojaSeDesligado(record));
}

ConfiguracaoIFoodDto ConfiguracaoIFoodService::saveOrUpdateInTransaction(const ConfiguracaoIFoodDto& record,
                                                                         DatabaseExecutor& txn) {
    return WriteThroughService::saveOrUpdateInTransaction(semLojaSeDesligado(record), txn);
}
