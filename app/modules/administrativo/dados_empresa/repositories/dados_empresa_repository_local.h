#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IDadosEmpresaRepositoryLocal : public BaseConfigRepositoryLocal<DadosEmpresaDto> {};

// The single-row company data table. The address is stored flattened; its city is kept by id
// and read whole from the city table, so the company's state is always at hand.
class DadosEmpresaRepositoryLocal : public IDadosEmpresaRepositoryLocal {
public:
    explicit DadosEmpresaRepositoryLocal(
        std::shared_ptr<ICidadeRepositoryLocal> cidadeRepository = std::make_shared<CidadeRepositoryLocal>());

    QString getTableName() const override { return QStringLiteral("dados_empresa"); }
    void create(Batch& batch) const override;
    DadosEmpresaDto fromMap(const SqlRow& row) const override;
    // The CPF/CNPJ is stored without its mask.
    ColumnMap toMap(const DadosEmpresaDto& record) const override;
    // An individual (CPF) has neither a legal name nor a state registration.
    void validate(const DadosEmpresaDto& record, bool validacaoTolerante) const override;

protected:
    void fillRelated(DadosEmpresaDto& record, DatabaseExecutor* txn) const override;

private:
    std::shared_ptr<ICidadeRepositoryLocal> cidadeRepository_;
};
