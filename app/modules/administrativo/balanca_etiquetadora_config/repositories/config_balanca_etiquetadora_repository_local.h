#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/dtos/config_balanca_etiquetadora_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The label-scale settings: at most one live row, none until the first save.
class ConfigBalancaEtiquetadoraRepositoryLocal : public BaseConfigRepositoryLocal<ConfigBalancaEtiquetadoraDto> {
public:
    QString getTableName() const override { return QStringLiteral("config_balanca_etiquetadora"); }
    void create(Batch& batch) const override;
    ColumnMap toMap(const ConfigBalancaEtiquetadoraDto& record) const override;
    // A mode or model no constant has fails the read.
    ConfigBalancaEtiquetadoraDto fromMap(const SqlRow& row) const override;
};
