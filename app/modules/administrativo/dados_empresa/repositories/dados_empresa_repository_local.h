#pragma once

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IDadosEmpresaRepositoryLocal : public BaseConfigRepositoryLocal<DadosEmpresaDto> {};

// The single-row company data table. The address is stored flattened; its city is kept by id.
class DadosEmpresaRepositoryLocal : public IDadosEmpresaRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("dados_empresa"); }
    void create(Batch& batch) const override;
    DadosEmpresaDto fromMap(const SqlRow& row) const override;
    // The CPF/CNPJ is stored without its mask.
    ColumnMap toMap(const DadosEmpresaDto& record) const override;
    // An individual (CPF) has neither a legal name nor a state registration.
    void validate(const DadosEmpresaDto& record, bool validacaoTolerante) const override;
};
