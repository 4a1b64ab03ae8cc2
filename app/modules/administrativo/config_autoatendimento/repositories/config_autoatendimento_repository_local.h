#pragma once

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The self-service kiosk settings: one live row, none until the first save. Soft-deleting the
// linked POS clears the link (a trigger of the POS table).
class ConfigAutoatendimentoRepositoryLocal : public BaseConfigRepositoryLocal<ConfigAutoatendimentoDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_autoatendimento"); }
    void create(Batch& batch) const override;

    ConfigAutoatendimentoDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ConfigAutoatendimentoDto& record) const override;
};
