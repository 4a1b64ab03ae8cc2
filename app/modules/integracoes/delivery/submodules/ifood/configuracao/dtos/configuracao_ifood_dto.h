#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The store's link to the food-delivery marketplace (the single live row of config_ifood).
// The tokens are held in plain here; only their protected form is stored.
class ConfiguracaoIFoodDto : public IBaseDto {
public:
    inline static const QString kIdDispositivoZero =
        QStringLiteral("00000000-0000-0000-0000-000000000000");

    bool iFoodHabilitado = true;
    bool aceitarPedidoAutomaticamente = false;
    bool notificacaoHabilitada = false;
    bool avisoSonoro = false;
    bool avisoSonoroContinuo = false;
    QString accessToken;
    QString refreshToken;
    QString merchantId;
    QString catalogId;
    QString idDispositivoPolling = kIdDispositivoZero;
};
