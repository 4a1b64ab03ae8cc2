/*
 * Creates the ncm_config table and answers two questions about it: whether it holds a live row,
 * and what the tax burden of a code and exception code is. Rows with data_hora_deletado set are
 * treated as absent by both queries. Every query takes the database from SQFLiteHelper at the time
 * of the call, so the class itself keeps no state.
 */
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqflite_helper.h"

void NcmConfigRepositoryLocal::create(Batch& batch) {
    batch.execute(QStringLiteral(
        "CREATE TABLE ncm_config (\n"
        "  id_ncm_config TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  sigla_estado TEXT NOT NULL,\n"
        "  codigo_ncm TEXT NOT NULL,\n"
        "  excecao TEXT NOT NULL,\n"
        "  valor_tributos_nacional_federal REAL,\n"
        "  valor_tributos_importados_federal REAL,\n"
        "  valor_tributos_estadual REAL,\n"
        "  valor_tributos_municipal REAL\n"
        ")"));
}

bool NcmConfigRepositoryLocal::carregada() {
    // LIMIT 1 lets the query stop at the first live row instead of counting the table.
    return !SQFLiteHelper()
                .getDb()
                ->rawQuery(QStringLiteral("SELECT 1 FROM ncm_config WHERE data_hora_deletado IS NULL LIMIT 1"))
                .isEmpty();
}

std::optional<NcmConfigDto> NcmConfigRepositoryLocal::getByNcm(const QString& codigoNcm, const QString& excecao) const {
    // The parentheses keep the code and exception tests together, apart from the soft-delete
    // condition appended at the end.
    QString sql = QStringLiteral("SELECT * FROM ncm_config WHERE (codigo_ncm = ?");
    QVariantList args{codigoNcm};
    // Blank includes spaces, so "  " finds the row without an exception. Any other value is bound
    // untrimmed: " 01" does not match a stored "01".
    if (excecao.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (excecao IS NULL OR length(excecao) = 0)");
    } else {
        sql += QStringLiteral(" AND excecao = ?");
        args << excecao;
    }
    sql += QStringLiteral(") AND data_hora_deletado IS NULL LIMIT 1");
    // With no ORDER BY, a definite answer relies on there being one live row per code and
    // exception code.
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(sql, args);
    if (rows.isEmpty()) return std::nullopt;
    const SqlRow& row = rows.first();
    NcmConfigDto dto;
    BaseDtoFields base;
    base.id = row.value(QStringLiteral("id_ncm_config")).toString();
    base.dataHoraCriado = ColumnValues::dateTime(row, QStringLiteral("data_hora_criado"));
    base.dataHoraDeletado = ColumnValues::dateTime(row, QStringLiteral("data_hora_deletado"));
    base.dataHoraUltimaAlteracao = ColumnValues::dateTime(row, QStringLiteral("data_hora_ultima_alteracao"));
    dto.base = base;
    dto.siglaEstado = row.value(QStringLiteral("sigla_estado")).toString();
    dto.codigoNcm = row.value(QStringLiteral("codigo_ncm")).toString();
    dto.excecao = row.value(QStringLiteral("excecao")).toString();
    dto.valorTributosNacionalFederal = row.value(QStringLiteral("valor_tributos_nacional_federal")).toDouble();
    dto.valorTributosImportadosFederal = row.value(QStringLiteral("valor_tributos_importados_federal")).toDouble();
    dto.valorTributosEstadual = row.value(QStringLiteral("valor_tributos_estadual")).toDouble();
    dto.valorTributosMunicipal = row.value(QStringLiteral("valor_tributos_municipal")).toDouble();
    return dto;
}
