#pragma once

#include "app/modules/administrativo/catalogo_online/repositories/config_whatsapp_repository.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_whatsapp/contracts/config_whatsapp_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_whatsapp/services/i_config_whatsapp_sinc_service.h"

class ConfigWhatsAppSincService : public RecordSincService<ConfigWhatsAppDto, ConfigWhatsAppContract,
                                                           ConfigWhatsAppRepository, IConfigWhatsAppSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("ConfigWhatsApp"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("Configurações do WhatsApp"); }
};
