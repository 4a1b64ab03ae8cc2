#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/i_permissoes_repository_local.h"

class PermissoesRepositoryLocal : public IPermissoesRepositoryLocal {
public:
    QString getTableName() const override { return QStringLiteral("permissoes_operadores"); }
    // The table starts empty: every restriction off until the first save.
    void create(Batch& batch) const override;
    // A flag is on only when its column holds 1.
    PermissoesDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const PermissoesDto& record) const override;
    // The discount limit is at most 100.
    void validate(const PermissoesDto& record, bool validacaoTolerante) const override;
};
