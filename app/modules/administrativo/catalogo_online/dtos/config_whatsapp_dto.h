#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The catalogue's WhatsApp gateway connection (the single live row of config_whatsapp): the
// store's user at the gateway and its access token.
class ConfigWhatsAppDto : public IBaseDto {
public:
    bool habilitadoNoCatalogo = false;
    QString token = QStringLiteral("");
    QString nome = QStringLiteral("");
    QString externalId = QStringLiteral("");
};
