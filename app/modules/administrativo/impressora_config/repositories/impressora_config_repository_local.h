#pragma once

#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IImpressoraConfigRepositoryLocal : public BaseConfigRepositoryLocal<ImpressoraConfigDto> {};

// The main printer's settings: one live row, kept per device.
class ImpressoraConfigRepositoryLocal : public IImpressoraConfigRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("impressora_config"); }
    // Adds the table `impressora_config` to a new database's batch.
    void create(Batch& batch) const override;
    ImpressoraConfigDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const ImpressoraConfigDto& record) const override;
    // Only an enabled printer must say how it is reached and how wide its lines are.
    void validate(const ImpressoraConfigDto& record, bool validacaoTolerante) const override;
};
