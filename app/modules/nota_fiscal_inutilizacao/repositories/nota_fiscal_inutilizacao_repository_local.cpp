/*
 * Keeps the voided ranges in SQLite and works out which document numbers are still free. toMap and
 * fromMap mirror each other column by column, so a column added to the table has to be added to
 * both. The checks in validate and conflitaComChaveUnica let a caller learn of a refusal before it
 * tries to write. The queries over numbers also count ranges whose row was soft-deleted, because a
 * voided number does not become usable again.
 */
#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqlite_database.h"

// The unique keys take no account of data_hora_deletado: a soft-deleted range still occupies its
// start and its end. The XML, protocol and receipt columns may be null, while the range, its
// reason and its date may not.
void NotaFiscalInutilizacaoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE nota_fiscal_inutilizacao (\n"
        "  id_nota_fiscal_inutilizacao TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  numeracao_inicial INTEGER NOT NULL,\n"
        "  numeracao_final INTEGER NOT NULL,\n"
        "  modelo INTEGER NOT NULL,\n"
        "  serie INTEGER NOT NULL,\n"
        "  justificativa TEXT NOT NULL,\n"
        "  data_inutilizacao TEXT NOT NULL,\n"
        "  data_recebimento TEXT,\n"
        "  xml_enviado BLOB,\n"
        "  xml_retornado BLOB,\n"
        "  protocolo INTEGER,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  CONSTRAINT nota_fiscal_serie_modelo_numeracao_inicial_ukey UNIQUE (serie, modelo, numeracao_inicial),\n"
        "  CONSTRAINT nota_fiscal_serie_modelo_numeracao_final_ukey UNIQUE (serie, modelo, numeracao_final)\n"
        ")"));
}

NotaFiscalInutilizacaoDto NotaFiscalInutilizacaoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    NotaFiscalInutilizacaoDto dto;
    dto.base = baseFromMap(row);
    dto.numeracaoInicial = integer(row, QStringLiteral("numeracao_inicial")).value_or(0);
    dto.numeracaoFinal = integer(row, QStringLiteral("numeracao_final")).value_or(0);
    // The stored number must match a known model; otherwise reading the row raises, rather than
    // giving a range attributed to the wrong model.
    const auto modelo = EnumModeloHelper::getByValue(int(integer(row, QStringLiteral("modelo")).value_or(0)));
    if (!modelo) throw AppException(QStringLiteral("Modelo não encontrado"));
    dto.modelo = *modelo;
    dto.serie = integer(row, QStringLiteral("serie")).value_or(0);
    dto.justificativa = text(row, QStringLiteral("justificativa"));
    dto.dataInutilizacao = dateTime(row, QStringLiteral("data_inutilizacao"));
    dto.dataRecebimento = dateTime(row, QStringLiteral("data_recebimento"));
    // The group is filled in even when its three columns are null, so on a record read back the
    // presence of `autorizacao` does not show that XML is stored; the contents have to be
    // examined.
    DadosEnvioNotaFiscal envio;
    envio.xmlEnviado = bytes(row, QStringLiteral("xml_enviado"));
    envio.xmlRetornado = bytes(row, QStringLiteral("xml_retornado"));
    envio.protocolo = integer(row, QStringLiteral("protocolo"));
    dto.autorizacao = envio;
    dto.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    return dto;
}

ColumnMap NotaFiscalInutilizacaoRepositoryLocal::toMap(const NotaFiscalInutilizacaoDto& dto) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(dto.base);
    map.insert(QStringLiteral("numeracao_inicial"), dto.numeracaoInicial);
    map.insert(QStringLiteral("numeracao_final"), dto.numeracaoFinal);
    map.insert(QStringLiteral("modelo"), EnumModeloHelper::value(dto.modelo));
    map.insert(QStringLiteral("serie"), dto.serie);
    map.insert(QStringLiteral("justificativa"), dto.justificativa);
    map.insert(QStringLiteral("data_inutilizacao"), fromDateTime(dto.dataInutilizacao));
    map.insert(QStringLiteral("data_recebimento"), fromDateTime(dto.dataRecebimento));
    // A record without the group writes null to the three columns, which fromMap later turns into
    // a group with nothing in it.
    map.insert(QStringLiteral("xml_enviado"), dto.autorizacao ? fromBytes(dto.autorizacao->xmlEnviado) : QVariant());
    map.insert(QStringLiteral("xml_retornado"), dto.autorizacao ? fromBytes(dto.autorizacao->xmlRetornado) : QVariant());
    map.insert(QStringLiteral("protocolo"), dto.autorizacao ? fromNumber(dto.autorizacao->protocolo) : QVariant());
    map.insert(QStringLiteral("id_dispositivo"), dto.idDispositivo);
    return map;
}

// The tolerance flag is ignored, so both modes apply the same rules. The length is counted in
// UTF-16 units without trimming: 14 is refused and 15 passes. Equal ends are accepted, as a range
// may hold a single number.
void NotaFiscalInutilizacaoRepositoryLocal::validate(const NotaFiscalInutilizacaoDto& dto, bool) const {
    if (dto.justificativa.size() < 15) throw AppException(QStringLiteral("A justificativa deve conter no mínimo 15 caracteres."));
    if (dto.numeracaoInicial > dto.numeracaoFinal)
        throw AppException(QStringLiteral("A numeração inicial não deve ser maior que a numeração final."));
}

// Soft-deleted rows are included, matching the unique keys. A record that is already stored would
// conflict with itself, so this is meant for new ranges. With 5 to 7 stored, 5 to 6 conflicts by
// its start and 6 to 7 by its end.
bool NotaFiscalInutilizacaoRepositoryLocal::conflitaComChaveUnica(const NotaFiscalInutilizacaoDto& dto) const {
    return !database()
                ->rawQuery(QStringLiteral("SELECT 1 FROM nota_fiscal_inutilizacao WHERE serie = ? AND modelo = ? AND "
                                          "(numeracao_inicial = ? OR numeracao_final = ?) LIMIT 1"),
                           {dto.serie, EnumModeloHelper::value(dto.modelo), dto.numeracaoInicial, dto.numeracaoFinal})
                .isEmpty();
}

// Counts from `inicio` to `fim` in a recursive query and drops each number found in use. The first
// number is produced before the limit is tested, so 9 to 3 still considers 9; `n > 0` discards
// zero, so 0 to 0 gives an empty list. With documents 1, 2 and 5 and a voided 3, asking for 1 to 5
// gives 4.
QList<qint64> NotaFiscalInutilizacaoRepositoryLocal::numeracoesNaoUtilizadas(EnumModelo modelo, qint64 serie, qint64 inicio,
                                                                             qint64 fim, bool producao) const {
    // The arguments are bound by position, so they must keep the order of the question marks. The
    // model goes in twice, as text for the documents' table and as an integer for the ranges'
    // table. The environment restricts documents only; a voided range counts in both.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral(
            "WITH RECURSIVE numeros(n) AS (SELECT ? UNION ALL SELECT n + 1 FROM numeros WHERE n < ?) "
            "SELECT n FROM numeros WHERE n > 0 "
            "AND NOT EXISTS (SELECT 1 FROM nota_fiscal nf WHERE nf.modelo = ? AND nf.serie = ? AND nf.numero = numeros.n "
            "AND nf.is_ambiente_producao = ? AND (nf.situacao <> 4 OR nf.data_hora_deletado IS NULL)) "
            "AND NOT EXISTS (SELECT 1 FROM nota_fiscal_inutilizacao i WHERE i.modelo = ? AND i.serie = ? "
            "AND numeros.n BETWEEN i.numeracao_inicial AND i.numeracao_final) "
            "ORDER BY n"),
        {inicio, fim, EnumModeloHelper::modelo(modelo), serie, producao ? 1 : 0, EnumModeloHelper::value(modelo), serie});
    QList<qint64> numeros;
    numeros.reserve(rows.size());
    for (const SqlRow& row : rows) numeros << row.value(QStringLiteral("n")).toLongLong();
    return numeros;
}

// With 5 to 7 and 8 to 8 voided, asking for 5 moves to 8, then to 9, which no range covers and is
// returned. A number outside every range comes back unchanged.
qint64 NotaFiscalInutilizacaoRepositoryLocal::primeiroNumeroNaoInutilizado(EnumModelo modelo, qint64 serie,
                                                                          qint64 numero) const {
    // A range voided even after its row was deleted stays voided at SEFAZ; ranges may follow one
    // another, so each end is asked again.
    for (;;) {
        // MAX without grouping gives one row even when nothing matches, with a null `fim`; when
        // several ranges cover the number, it jumps past the one that ends last.
        const QList<SqlRow> rows = database()->rawQuery(
            QStringLiteral("SELECT MAX(numeracao_final) AS fim FROM nota_fiscal_inutilizacao "
                           "WHERE modelo = ? AND serie = ? AND ? BETWEEN numeracao_inicial AND numeracao_final"),
            {EnumModeloHelper::value(modelo), serie, numero});
        const QVariant fim = rows.isEmpty() ? QVariant() : rows.first().value(QStringLiteral("fim"));
        // Going on only when `fim` is at least `numero` makes each pass advance by one or more, so
        // the loop ends.
        if (fim.isNull() || fim.toLongLong() < numero) return numero;
        numero = fim.toLongLong() + 1;
    }
}

// Both limits are inclusive. The dates are compared as text, which follows time only while the
// stored values and the limits share the same ISO form.
QList<NotaFiscalInutilizacaoDto> NotaFiscalInutilizacaoRepositoryLocal::getByFilters(const QDateTime& inicio,
                                                                                     const QDateTime& fim,
                                                                                     DatabaseExecutor* db) const {
    ReadOptions<NotaFiscalInutilizacaoDto> options;
    options.txn = db;
    options.where = QStringLiteral("data_inutilizacao >= ? AND data_inutilizacao <= ?");
    options.whereArgs = {BaseDtoTime::toIso(inicio), BaseDtoTime::toIso(fim)};
    return getAll(options);
}
