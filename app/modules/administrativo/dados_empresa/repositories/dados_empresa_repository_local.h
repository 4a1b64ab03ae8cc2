#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IDadosEmpresaRepositoryLocal : public BaseConfigRepositoryLocal<DadosEmpresaDto> {};

// The single-row company data table.
class DadosEmpresaRepositoryLocal : public IDadosEmpresaRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("dados_empresa"); }
    void create(Batch& batch) const override;
    DadosEmpresaDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const DadosEmpresaDto& record) const override;
};
