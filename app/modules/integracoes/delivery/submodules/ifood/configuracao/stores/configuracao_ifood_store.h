#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The marketplace settings as the settings screen edits them; nothing is stored until the
// screen saves the record `toDto` builds. A token, the merchant and the catalogue are absent
// (not empty) until the activation and the first save fill them.
class ConfiguracaoIFoodStore : public ObservableStore {
    Q_OBJECT
public:
    ConfiguracaoIFoodStore() = default;

    BaseStoreFields base;

    bool habilitado() const { return habilitado_; }
    bool aceitarPedidoAutomaticamente() const { return aceitarPedidoAutomaticamente_; }
    const std::optional<QString>& accessToken() const { return accessToken_; }
    const std::optional<QString>& refreshToken() const { return refreshToken_; }
    const std::optional<QString>& merchantId() const { return merchantId_; }
    const std::optional<QString>& catalogId() const { return catalogId_; }
    const QString& idDispositivoPolling() const { return idDispositivoPolling_; }
    bool notificacaoHabilitada() const { return notificacaoHabilitada_; }
    bool avisoSonoro() const { return avisoSonoro_; }
    bool avisoSonoroContinuo() const { return avisoSonoroContinuo_; }

    void setHabilitado(bool habilitado) { set(habilitado_, habilitado); }
    void setAceitarPedidoAutomaticamente(bool aceitar) { set(aceitarPedidoAutomaticamente_, aceitar); }
    void setAccessToken(std::optional<QString> token) { set(accessToken_, std::move(token)); }
    void setRefreshToken(std::optional<QString> token) { set(refreshToken_, std::move(token)); }
    void setMerchantId(std::optional<QString> id) { set(merchantId_, std::move(id)); }
    void setCatalogId(std::optional<QString> id) { set(catalogId_, std::move(id)); }
    void setIdDispositivoPolling(const QString& id) { set(idDispositivoPolling_, id); }
    // An unknown choice (none) is an unticked box.
    void setNotificacaoHabilitada(std::optional<bool> valor) { set(notificacaoHabilitada_, valor.value_or(false)); }
    void setAvisoSonoro(std::optional<bool> valor) { set(avisoSonoro_, valor.value_or(false)); }
    void setAvisoSonoroContinuo(std::optional<bool> valor) { set(avisoSonoroContinuo_, valor.value_or(false)); }

    // The options can be set: switched on and holding a token (an empty one counts).
    bool configurado() const { return habilitado_ && accessToken_.has_value(); }

    ConfiguracaoIFoodDto toDto() const;

private:
    friend struct ConfiguracaoIFoodStoreFactory;

    bool habilitado_ = false;
    bool aceitarPedidoAutomaticamente_ = false;
    std::optional<QString> accessToken_;
    std::optional<QString> refreshToken_;
    std::optional<QString> merchantId_;
    std::optional<QString> catalogId_;
    // A new row names no device yet: the first one that polls claims it, also on a shop with
    // one device and the centralised base active.
    QString idDispositivoPolling_ = ConfiguracaoIFoodDto::kIdDispositivoZero;
    bool notificacaoHabilitada_ = false;
    bool avisoSonoro_ = false;
    bool avisoSonoroContinuo_ = false;
};

struct ConfiguracaoIFoodStoreFactory {
    // Switched off, no token, merchant or catalogue, every option off, a fresh id.
    static std::shared_ptr<ConfiguracaoIFoodStore> novo();
    // The record's values; a record without an id gives the store a new one.
    static std::shared_ptr<ConfiguracaoIFoodStore> fromDto(const ConfiguracaoIFoodDto& dto);
};
