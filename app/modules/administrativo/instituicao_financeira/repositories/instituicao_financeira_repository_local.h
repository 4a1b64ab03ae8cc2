#pragma once

#include "app/modules/administrativo/instituicao_financeira/dtos/instituicao_financeira_dto.h"
#include "app/shared/repositories/single_table_repository_local.h"

// The financial institutions that receive the shop's money; one of them the default. Among
// live rows a trimmed name and a trimmed CNPJ occur once each, which the triggers keep.
class InstituicaoFinanceiraRepositoryLocal : public SingleTableRepositoryLocal<InstituicaoFinanceiraDto> {
public:
    QString getTableName() const override { return QStringLiteral("instituicao_financeira"); }
    void create(Batch& batch) const override;
    void createTrigger(Batch& batch) const override;
    // Every read is ordered by name, whatever order the caller asked for.
    QList<InstituicaoFinanceiraDto> getFull(const ReadOptions<InstituicaoFinanceiraDto>& options = {}) const override;
    InstituicaoFinanceiraDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const InstituicaoFinanceiraDto& record) const override;
};
