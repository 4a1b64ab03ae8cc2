#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/config_whatsapp_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The WhatsApp gateway settings' exchange with the centralised base (end point "ConfigWhatsApp").
class IConfigWhatsAppSincService : public IRecordSincService<ConfigWhatsAppDto> {};
