#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/config_whatsapp_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The WhatsApp notification gateway settings of the online catalogue: at most one live row. The
// store's gateway token is stored sealed with this installation's key; one an older version
// stored in clear still reads, and one that does not open here reads as none.
class ConfigWhatsAppRepository : public BaseConfigRepositoryLocal<ConfigWhatsAppDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_whatsapp"); }
    void create(Batch& batch) const override;

    ConfigWhatsAppDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfigWhatsAppDto& record) const override;
};
