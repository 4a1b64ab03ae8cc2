#pragma once

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

class IBaseCentralizadaRepository : public BaseConfigRepositoryLocal<BaseCentralizadaDto> {
public:
    // Writes the server environment and the local server's address to the one row.
    virtual void atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente, const QString& ipServidorLocal,
                                               DatabaseExecutor& txn) const = 0;
};

// The single row of base_centralizada, created with the database and kept when the local
// data is emptied.
class BaseCentralizadaRepositoryLocal : public IBaseCentralizadaRepository {
public:
    QString getTableName() const override { return QStringLiteral("base_centralizada"); }
    // The table and its one row (new id, now, the all-zero device id).
    void create(Batch& batch) const override;
    BaseCentralizadaDto fromMap(const SqlRow& row) const override;
    ColumnMap toMap(const BaseCentralizadaDto& record) const override;

    void atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente, const QString& ipServidorLocal,
                                       DatabaseExecutor& txn) const override;
};
