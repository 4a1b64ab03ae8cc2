#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/config_whatsapp_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The WhatsApp notification gateway settings of the online catalogue: at most one live row.
class ConfigWhatsAppRepository : public BaseConfigRepositoryLocal<ConfigWhatsAppDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_whatsapp"); }
    void create(Batch& batch) const override;

    ConfigWhatsAppDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfigWhatsAppDto& record) const override;
};
