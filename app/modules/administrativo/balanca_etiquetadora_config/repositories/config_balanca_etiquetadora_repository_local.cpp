/*
 * Creates the table of the label-scale settings and converts between its rows and the DTO. The
 * base class supplies the shared columns through baseToMap() and baseFromMap(), and this code adds
 * the four of its own. Column names must match in create(), toMap() and fromMap(). The two enums
 * are stored as integers and checked when read.
 */
#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"

// Mode, model and decimal places are NOT NULL without a default, so an insert has to supply them;
// toMap() does.
void ConfigBalancaEtiquetadoraRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE config_balanca_etiquetadora (
        id_config_balanca_etiquetadora TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        casas_decimais INT NOT NULL,
        habilitado_balanca_etiquetadora INTEGER NOT NULL DEFAULT 0,
        modo_utilizacao INTEGER NOT NULL,
        modelo_balanca_etiquetadora INTEGER NOT NULL
    );)sql"));
}

ColumnMap ConfigBalancaEtiquetadoraRepositoryLocal::toMap(const ConfigBalancaEtiquetadoraDto& record) const {
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("casas_decimais"), record.casasDecimais);
    map.insert(QStringLiteral("habilitado_balanca_etiquetadora"), ColumnValues::fromFlag(record.habilitadoBalancaEtiquetadora));
    // The number written is the constant's own value, 0 for Peso and 1 for Valor, so renumbering
    // the enum would change the meaning of rows already stored.
    map.insert(QStringLiteral("modo_utilizacao"), static_cast<int>(record.modoUtilizacao));
    map.insert(QStringLiteral("modelo_balanca_etiquetadora"), static_cast<int>(record.modeloBalancaEtiquetadora));
    return map;
}

ConfigBalancaEtiquetadoraDto ConfigBalancaEtiquetadoraRepositoryLocal::fromMap(const SqlRow& row) const {
    ConfigBalancaEtiquetadoraDto record;
    record.base = baseFromMap(row);
    record.casasDecimais = row.value(QStringLiteral("casas_decimais")).toInt();
    record.habilitadoBalancaEtiquetadora = ColumnValues::flag(row, QStringLiteral("habilitado_balanca_etiquetadora"));
    // The lookup replaces a plain cast, which would accept any number: a stored 7 gives nullopt
    // and ends the read with an exception instead of an invalid mode.
    const auto modo = EnumModoUtilizacaoBalancaEtiquetadoraExtension::getByValue(row.value(QStringLiteral("modo_utilizacao")).toInt());
    if (!modo) throw AppException(QStringLiteral("Modo de utilização da balança etiquetadora desconhecido."));
    record.modoUtilizacao = *modo;
    const auto modelo =
        EnumModeloBalancaEtiquetadoraExtension::getByValue(row.value(QStringLiteral("modelo_balanca_etiquetadora")).toInt());
    if (!modelo) throw AppException(QStringLiteral("Modelo da balança etiquetadora desconhecido."));
    record.modeloBalancaEtiquetadora = *modelo;
    return record;
}
