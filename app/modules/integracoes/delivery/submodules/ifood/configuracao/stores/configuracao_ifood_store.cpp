#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/stores/configuracao_ifood_store.h"

#include "app/shared/dtos/uuid.h"

namespace configuracao_ifood_store {

// A record's text column as the store holds it: absent when the record has none.
std::optional<QString> opcional(const QString& texto) {
    return texto.isNull() ? std::nullopt : std::optional<QString>(texto);
}

}  // namespace configuracao_ifood_store

ConfiguracaoIFoodDto ConfiguracaoIFoodStore::toDto() const {
    ConfiguracaoIFoodDto dto;
    dto.base = base.toBaseDtoFields();
    dto.iFoodHabilitado = habilitado_;
    dto.aceitarPedidoAutomaticamente = aceitarPedidoAutomaticamente_;
    dto.accessToken = accessToken_.value_or(QString());
    dto.refreshToken = refreshToken_.value_or(QString());
    dto.merchantId = merchantId_.value_or(QString());
    dto.catalogId = catalogId_.value_or(QString());
    dto.idDispositivoPolling = idDispositivoPolling_;
    dto.notificacaoHabilitada = notificacaoHabilitada_;
    dto.avisoSonoro = avisoSonoro_;
    dto.avisoSonoroContinuo = avisoSonoroContinuo_;
    return dto;
}

std::shared_ptr<ConfiguracaoIFoodStore> ConfiguracaoIFoodStoreFactory::novo() {
    auto store = std::make_shared<ConfiguracaoIFoodStore>();
    store->base = BaseStoreFields(Uuid::v1());
    return store;
}

std::shared_ptr<ConfiguracaoIFoodStore> ConfiguracaoIFoodStoreFactory::fromDto(const ConfiguracaoIFoodDto& dto) {
    using configuracao_ifood_store::opcional;
    auto store = novo();
    store->base.fromBaseDtoFields(dto.base);
    store->habilitado_ = dto.iFoodHabilitado;
    store->aceitarPedidoAutomaticamente_ = dto.aceitarPedidoAutomaticamente;
    store->accessToken_ = opcional(dto.accessToken);
    store->refreshToken_ = opcional(dto.refreshToken);
    store->merchantId_ = opcional(dto.merchantId);
    store->catalogId_ = opcional(dto.catalogId);
    store->idDispositivoPolling_ = dto.idDispositivoPolling;
    store->notificacaoHabilitada_ = dto.notificacaoHabilitada;
    store->avisoSonoro_ = dto.avisoSonoro;
    store->avisoSonoroContinuo_ = dto.avisoSonoroContinuo;
    return store;
}
