#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The drivers' companion-app settings (the single live row of config_rovix), as far as the
// counter reads them; a new record holds the defaults.
class RovixDto : public IBaseDto {
public:
    QString idDispositivoPolling = QStringLiteral("00000000-0000-0000-0000-000000000000");
    // The maps key the driver's location link and map are geocoded with; null when not set.
    QString apiKeyGoogleMaps;
    bool rovixHabilitado = false;
    bool enviarLinkHabilitado = false;
};
