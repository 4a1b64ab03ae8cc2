/*
 * Creates the table of the payment-order settings and maps its rows to records and back. The base
 * class supplies the common columns through baseFromMap and baseToMap; id_empresa is the one
 * column added here, and its name must stay the same in all three methods.
 */
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

void OrdemPagamentoConfigRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_ordem_pagamento (
        id_config_ordem_pagamento TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_empresa INTEGER NOT NULL
    );)sql"));
}

OrdemPagamentoConfigDto OrdemPagamentoConfigRepositoryLocal::fromMap(const SqlRow& row) const {
    OrdemPagamentoConfigDto dto;
    dto.base = baseFromMap(row);
    // A row without a value gives 0, so 0 can also mean that nothing was read.
    dto.idEmpresa = static_cast<int>(ColumnValues::integer(row, QStringLiteral("id_empresa")).value_or(0));
    return dto;
}

ColumnMap OrdemPagamentoConfigRepositoryLocal::toMap(const OrdemPagamentoConfigDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("id_empresa"), record.idEmpresa);
    return map;
}
