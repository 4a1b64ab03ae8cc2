/*
 * Defines the table of the settings and converts its row to and from the DTO, while the base class
 * supplies the rest of the repository. The column names tie create(), fromMap() and toMap()
 * together, so a new setting has to be added to all three.
 */
#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// The statement fails if the table already exists, so it belongs to the creation of a database.
// The defaults describe a service that is off, with no limit.
void ConfigMesasComandasRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_mesas_comandas (
        id_config_mesas_comandas TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        habilitado INTEGER NOT NULL DEFAULT 0,
        tipo_atendimento INTEGER NOT NULL DEFAULT 0,
        pedir_localizacao INTEGER NOT NULL DEFAULT 0,
        limite_consumo_habilitado INTEGER NOT NULL DEFAULT 0,
        limite_consumo_valor REAL NOT NULL DEFAULT 0
    );)sql"));
}

ConfigMesasComandasDto ConfigMesasComandasRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    ConfigMesasComandasDto dto;
    dto.base = baseFromMap(row);
    dto.habilitado = flag(row, QStringLiteral("habilitado"));
    dto.tipoAtendimento = EnumTipoAtendimentoConfigHelper::getByValue(integer(row, QStringLiteral("tipo_atendimento")))
                              .value_or(EnumTipoAtendimentoConfig::mesas);
    dto.pedirLocalizacao = flag(row, QStringLiteral("pedir_localizacao"));
    dto.limiteConsumo.limiteConsumoHabilitado = flag(row, QStringLiteral("limite_consumo_habilitado"));
    // A missing limit reads as 0, and the separate flag tells whether the limit applies at all.
    dto.limiteConsumo.limiteConsumoValor = real(row, QStringLiteral("limite_consumo_valor")).value_or(0);
    return dto;
}

// Starts from the base columns and adds the settings. The limit's value is written even when its
// flag is off, so switching the limit off does not by itself lose the amount.
ColumnMap ConfigMesasComandasRepositoryLocal::toMap(const ConfigMesasComandasDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("habilitado"), fromFlag(record.habilitado));
    map.insert(QStringLiteral("tipo_atendimento"), EnumTipoAtendimentoConfigHelper::value(record.tipoAtendimento));
    map.insert(QStringLiteral("pedir_localizacao"), fromFlag(record.pedirLocalizacao));
    map.insert(QStringLiteral("limite_consumo_habilitado"), fromFlag(record.limiteConsumo.limiteConsumoHabilitado));
    map.insert(QStringLiteral("limite_consumo_valor"), record.limiteConsumo.limiteConsumoValor);
    return map;
}
