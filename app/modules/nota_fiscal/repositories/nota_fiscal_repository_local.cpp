/*
 * Stores fiscal documents in the SQLite table nota_fiscal and answers the queries over them.
 * Writing goes through toMap, which turns a document into column values. Reading finds the column
 * positions once in ColunasNotaFiscal and hands them with each row to lerNotaFiscal, whether the
 * row comes from a map or a cursor. getPendentes and the filtered lists build conditions and
 * arguments side by side and end in forEachNota, which passes documents on one at a time. Counts
 * and number ranges are worked out in SQL. The clean-up empties the XML columns of finished
 * documents and keeps their rows.
 */
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"

#include "app/shared/exceptions/db_sem_espaco_exception.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace {

// The states that count as finished for the XML clean-up. 9 (indefinida) and 0 are not among them,
// so a document still waiting keeps its XML. The parentheses belong to the text because it is
// placed straight after IN.
const QString kFinalizadas = QStringLiteral("(1, 2, 3)");
// True while at least one of the four XML columns is filled. The outer parentheses hold the ORs
// together when the text is joined with AND; without them a row with xml_retornado_autorizacao
// would match whatever its state or age. limparXmls also relies on this turning false once a row
// is cleaned.
const QString kComXml = QStringLiteral(
    "(xml_enviado_autorizacao IS NOT NULL OR xml_retornado_autorizacao IS NOT NULL OR "
    "xml_enviado_cancelamento IS NOT NULL OR xml_retornado_cancelamento IS NOT NULL)");

// Every column of `nota_fiscal` but its four XML ones.
const QString kColunasSemXml = QStringLiteral(
    "id_nota_fiscal, data_hora_criado, data_hora_deletado, data_hora_ultima_alteracao, modelo, is_ambiente_producao, "
    "chave_acesso, serie, numero, data_hora_emissao, cnf, valor_total, protocolo_autorizacao, c_msg, x_msg, "
    "protocolo_cancelamento, situacao, is_offline, is_pendente, is_arquivada, id_dispositivo, id_nota_fiscal_substituta, "
    "id_nota_fiscal_referenciada, n_rec");

// Gives the states as numbers for an IN list: indefinida and naoEnviada become "9, 0". They are
// integers from the enum helper, so they go into the SQL without being bound. An empty list gives
// empty text, and SQLite's IN () matches no row.
QString listaSituacoes(const QList<EnumSituacaoNotaFiscal>& situacoes) {
    QStringList valores;
    for (const auto s : situacoes) valores << QString::number(EnumSituacaoNotaFiscalHelper::value(s));
    return valores.join(QStringLiteral(", "));
}

// Where a read's columns stand in its statement, found once per read.
struct ColunasNotaFiscal {
    // Row is anything with column(name), here SqlRowMapReader or SqlRowCursor. The four XML names
    // are looked up even when the statement used kColunasSemXml, so column() and bytes() of the
    // reader must cope with a column that is not in the result.
    template <typename Row>
    explicit ColunasNotaFiscal(const Row& r)
        : id(r.column(QStringLiteral("id_nota_fiscal"))),
          criado(r.column(QStringLiteral("data_hora_criado"))),
          deletado(r.column(QStringLiteral("data_hora_deletado"))),
          alterado(r.column(QStringLiteral("data_hora_ultima_alteracao"))),
          modelo(r.column(QStringLiteral("modelo"))),
          ambienteProducao(r.column(QStringLiteral("is_ambiente_producao"))),
          chaveAcesso(r.column(QStringLiteral("chave_acesso"))),
          serie(r.column(QStringLiteral("serie"))),
          numero(r.column(QStringLiteral("numero"))),
          emissao(r.column(QStringLiteral("data_hora_emissao"))),
          cnf(r.column(QStringLiteral("cnf"))),
          valorTotal(r.column(QStringLiteral("valor_total"))),
          xmlEnviadoAutorizacao(r.column(QStringLiteral("xml_enviado_autorizacao"))),
          xmlRetornadoAutorizacao(r.column(QStringLiteral("xml_retornado_autorizacao"))),
          protocoloAutorizacao(r.column(QStringLiteral("protocolo_autorizacao"))),
          cMsg(r.column(QStringLiteral("c_msg"))),
          xMsg(r.column(QStringLiteral("x_msg"))),
          xmlEnviadoCancelamento(r.column(QStringLiteral("xml_enviado_cancelamento"))),
          xmlRetornadoCancelamento(r.column(QStringLiteral("xml_retornado_cancelamento"))),
          protocoloCancelamento(r.column(QStringLiteral("protocolo_cancelamento"))),
          situacao(r.column(QStringLiteral("situacao"))),
          offline(r.column(QStringLiteral("is_offline"))),
          pendente(r.column(QStringLiteral("is_pendente"))),
          arquivada(r.column(QStringLiteral("is_arquivada"))),
          idDispositivo(r.column(QStringLiteral("id_dispositivo"))),
          idSubstituta(r.column(QStringLiteral("id_nota_fiscal_substituta"))),
          idReferenciada(r.column(QStringLiteral("id_nota_fiscal_referenciada"))),
          nRec(r.column(QStringLiteral("n_rec"))) {}

    int id, criado, deletado, alterado, modelo, ambienteProducao, chaveAcesso, serie, numero, emissao, cnf, valorTotal,
        xmlEnviadoAutorizacao, xmlRetornadoAutorizacao, protocoloAutorizacao, cMsg, xMsg, xmlEnviadoCancelamento,
        xmlRetornadoCancelamento, protocoloCancelamento, situacao, offline, pendente, arquivada, idDispositivo,
        idSubstituta, idReferenciada, nRec;
};

// One reader over a rawQuery row or a statement's cursor.
template <typename Row>
NotaFiscalDto lerNotaFiscal(const Row& row, const ColunasNotaFiscal& c) {
    // The positions in `c` must come from the same statement as `row`; those of a SELECT * do not
    // fit one over kColunasSemXml.
    NotaFiscalDto nota;
    BaseDtoFields& base = nota.base.emplace();
    base.id = row.text(c.id);
    base.dataHoraCriado = row.dateTime(c.criado);
    base.dataHoraDeletado = row.dateTime(c.deletado);
    base.dataHoraUltimaAlteracao = row.dateTime(c.alterado);
    const QString codigo = row.text(c.modelo);
    const auto modelo = EnumModeloHelper::getByModelo(codigo);
    // An unknown model stops the whole read, since the document has no empty value for it. An
    // unknown state is milder: a stored situacao of 5 leaves nota.situacao without a value and the
    // row is still returned.
    if (!modelo) throw AppException(QStringLiteral("Modelo \"%1\" não encontrado.").arg(codigo));
    nota.modelo = *modelo;
    nota.ambienteProducao = row.flag(c.ambienteProducao);
    nota.chaveAcesso = row.text(c.chaveAcesso);
    nota.serie = row.integer(c.serie).value_or(0);
    nota.numero = row.integer(c.numero).value_or(0);
    nota.dataHoraEmissao = row.dateTime(c.emissao);
    nota.cnf = row.text(c.cnf);
    nota.valorTotal = row.real(c.valorTotal).value_or(0);
    nota.autorizacao.xmlEnviado = row.bytes(c.xmlEnviadoAutorizacao);
    nota.autorizacao.xmlRetornado = row.bytes(c.xmlRetornadoAutorizacao);
    nota.autorizacao.protocolo = row.integer(c.protocoloAutorizacao);
    nota.cMsg = row.text(c.cMsg);
    nota.xMsg = row.text(c.xMsg);
    nota.cancelamento.xmlEnviado = row.bytes(c.xmlEnviadoCancelamento);
    nota.cancelamento.xmlRetornado = row.bytes(c.xmlRetornadoCancelamento);
    nota.cancelamento.protocolo = row.integer(c.protocoloCancelamento);
    nota.situacao = EnumSituacaoNotaFiscalHelper::getByValue(row.integer(c.situacao));
    nota.offline = row.flag(c.offline);
    nota.pendente = row.flag(c.pendente);
    nota.arquivada = row.flag(c.arquivada);
    nota.idDispositivo = row.text(c.idDispositivo);
    nota.idNotaFiscalSubstituta = row.text(c.idSubstituta);
    nota.idNotaFiscalReferenciada = row.text(c.idReferenciada);
    nota.nRec = row.text(c.nRec);
    return nota;
}

}  // namespace

void NotaFiscalRepositoryLocal::create(Batch& batch) const {
    // A new column has to be added here, in kColunasSemXml unless it holds XML, in
    // ColunasNotaFiscal, in lerNotaFiscal and in toMap. Times are TEXT in the form of
    // BaseDtoTime::toIso, which lets the queries compare them as strings. The flags may be NULL,
    // and reading takes that as false.
    batch.execute(QStringLiteral(
        "CREATE TABLE nota_fiscal (\n"
        "  id_nota_fiscal TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  modelo TEXT NOT NULL,\n"
        "  is_ambiente_producao INTEGER,\n"
        "  chave_acesso TEXT NOT NULL,\n"
        "  serie INTEGER NOT NULL,\n"
        "  numero INTEGER NOT NULL,\n"
        "  data_hora_emissao TEXT NOT NULL,\n"
        "  cnf TEXT NOT NULL,\n"
        "  valor_total REAL NOT NULL,\n"
        "  xml_enviado_autorizacao BLOB,\n"
        "  xml_retornado_autorizacao BLOB,\n"
        "  protocolo_autorizacao INTEGER,\n"
        "  c_msg TEXT,\n"
        "  x_msg TEXT,\n"
        "  xml_enviado_cancelamento BLOB,\n"
        "  xml_retornado_cancelamento BLOB,\n"
        "  protocolo_cancelamento INTEGER,\n"
        "  situacao INTEGER NOT NULL,\n"
        "  is_offline INTEGER,\n"
        "  is_pendente INTEGER,\n"
        "  is_arquivada INTEGER,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  id_nota_fiscal_substituta TEXT,\n"
        "  id_nota_fiscal_referenciada TEXT,\n"
        "  n_rec TEXT\n"
        ")"));
    // Must follow the CREATE TABLE in the batch. It serves getByIdNotaFiscalReferenciada, which
    // looks documents up by this column.
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_nota_fiscal_id_nota_fiscal_referenciada ON nota_fiscal "
                                 "(id_nota_fiscal_referenciada);"));
}

NotaFiscalDto NotaFiscalRepositoryLocal::fromMap(const SqlRow& row) const {
    // The same reader as the cursor path, but the positions are found again for each row;
    // forEachNota avoids that cost for long lists.
    const SqlRowMapReader linha(row);
    return lerNotaFiscal(linha, ColunasNotaFiscal(linha));
}

ColumnMap NotaFiscalRepositoryLocal::toMap(const NotaFiscalDto& nota) const {
    using namespace ColumnValues;
    // Starts from the columns common to all records and adds the document's own. The names must
    // match those in create, as a misspelt one is found only when the statement runs.
    ColumnMap map = baseToMap(nota.base);
    map.insert(QStringLiteral("modelo"), EnumModeloHelper::modelo(nota.modelo));
    map.insert(QStringLiteral("is_ambiente_producao"), fromFlag(nota.ambienteProducao));
    map.insert(QStringLiteral("chave_acesso"), nota.chaveAcesso);
    map.insert(QStringLiteral("serie"), nota.serie);
    map.insert(QStringLiteral("numero"), nota.numero);
    map.insert(QStringLiteral("data_hora_emissao"), fromDateTime(nota.dataHoraEmissao));
    map.insert(QStringLiteral("cnf"), nota.cnf);
    map.insert(QStringLiteral("valor_total"), nota.valorTotal);
    map.insert(QStringLiteral("xml_enviado_autorizacao"), fromBytes(nota.autorizacao.xmlEnviado));
    map.insert(QStringLiteral("xml_retornado_autorizacao"), fromBytes(nota.autorizacao.xmlRetornado));
    map.insert(QStringLiteral("protocolo_autorizacao"), fromNumber(nota.autorizacao.protocolo));
    map.insert(QStringLiteral("c_msg"), fromText(nota.cMsg));
    map.insert(QStringLiteral("x_msg"), fromText(nota.xMsg));
    map.insert(QStringLiteral("xml_enviado_cancelamento"), fromBytes(nota.cancelamento.xmlEnviado));
    map.insert(QStringLiteral("xml_retornado_cancelamento"), fromBytes(nota.cancelamento.xmlRetornado));
    map.insert(QStringLiteral("protocolo_cancelamento"), fromNumber(nota.cancelamento.protocolo));
    // A document without a state becomes NULL here, and the column is NOT NULL, so a state has to
    // be set before saving. This matters for a row read with an unknown number, whose state comes
    // back empty.
    map.insert(QStringLiteral("situacao"),
               nota.situacao ? QVariant(EnumSituacaoNotaFiscalHelper::value(*nota.situacao)) : QVariant());
    map.insert(QStringLiteral("is_offline"), fromFlag(nota.offline));
    map.insert(QStringLiteral("is_pendente"), fromFlag(nota.pendente));
    map.insert(QStringLiteral("is_arquivada"), fromFlag(nota.arquivada));
    map.insert(QStringLiteral("id_dispositivo"), nota.idDispositivo);
    map.insert(QStringLiteral("id_nota_fiscal_substituta"), fromText(nota.idNotaFiscalSubstituta));
    map.insert(QStringLiteral("id_nota_fiscal_referenciada"), fromText(nota.idNotaFiscalReferenciada));
    map.insert(QStringLiteral("n_rec"), fromText(nota.nRec));
    return map;
}

// Each optional filter adds its condition and its argument together, because the question marks
// are bound by position. The states 9 and 0 are indefinida and naoEnviada. Both time limits are
// inclusive and apply to the creation time, whereas forEachByFilters uses the time of issue.
QList<NotaFiscalDto> NotaFiscalRepositoryLocal::getPendentes(const FiltroPendentes& filtro) const {
    QStringList condicoes{QStringLiteral("is_pendente = 1"), QStringLiteral("situacao IN (9, 0)")};
    QVariantList args;
    if (filtro.idDispositivo) {
        condicoes << QStringLiteral("id_dispositivo = ?");
        args << *filtro.idDispositivo;
    }
    if (!filtro.inicio.isNull()) {
        condicoes << QStringLiteral("data_hora_criado >= ?");
        args << BaseDtoTime::toIso(filtro.inicio);
    }
    if (!filtro.fim.isNull()) {
        condicoes << QStringLiteral("data_hora_criado <= ?");
        args << BaseDtoTime::toIso(filtro.fim);
    }
    if (filtro.serie) {
        condicoes << QStringLiteral("serie = ?");
        args << *filtro.serie;
    }
    // Three cases: true gives only archived documents, false only those stored as not archived,
    // and no value gives both.
    if (filtro.arquivada) {
        condicoes << QStringLiteral("is_arquivada = ?");
        args << (*filtro.arquivada ? 1 : 0);
    }
    // The conditions go through readCondition, as this is hand-written SQL and deleted rows must
    // stay out of the list.
    return lerNotas(QStringLiteral("SELECT * FROM nota_fiscal WHERE ") +
                        readCondition(condicoes.join(QStringLiteral(" AND ")), false, false),
                    args);
}

// Read through a cursor: a map per row and a look-up per column by name cost more than the
// statement itself over a long list.
QList<NotaFiscalDto> NotaFiscalRepositoryLocal::lerNotas(const QString& sql, const QVariantList& args) const {
    QList<NotaFiscalDto> notas;
    forEachNota(sql, args, [&notas](const NotaFiscalDto& nota) { notas.append(nota); });
    return notas;
}

void NotaFiscalRepositoryLocal::forEachNota(const QString& sql, const QVariantList& args,
                                            const std::function<void(const NotaFiscalDto&)>& nota,
                                            DatabaseExecutor* db) const {
    // The positions can only be found once a cursor exists, so the first row fills them and later
    // rows reuse them. A result without rows does no look-up at all.
    std::optional<ColunasNotaFiscal> colunas;
    const auto ler = [&](const SqlRowCursor& row) {
        if (!colunas) colunas.emplace(row);
        // The document is a temporary that lives only for this call, so a callback that needs it
        // later must copy it, as lerNotas does by appending.
        nota(lerNotaFiscal(row, *colunas));
    };
    // A given executor replaces the repository's own connection for the whole read, so the caller
    // decides which connection or transaction is used.
    if (db) {
        db->forEachRow(sql, args, ler);
        return;
    }
    database()->forEachRow(sql, args, ler);
}

// Turns grouped rows into one entry per model and series. The statement must name its columns
// modelo, serie, quantidade, primeiro and ultimo, because they are read by those names. Rows are
// read as maps here, which is cheap enough for one row per group.
QList<NotaFiscalSerieDto> NotaFiscalRepositoryLocal::series(const QString& sql, const QVariantList& args,
                                                             bool mensagemCurta) const {
    QList<NotaFiscalSerieDto> linhas;
    for (const SqlRow& row : database()->rawQuery(sql, args)) {
        const QString codigo = row.value(QStringLiteral("modelo")).toString();
        const auto modelo = EnumModeloHelper::getByModelo(codigo);
        // One group with an unknown model fails the whole call. mensagemCurta only picks the
        // wording: the short text, or the one that quotes the code.
        if (!modelo) {
            throw AppException(mensagemCurta ? QStringLiteral("Modelo não encontrado")
                                             : QStringLiteral("Modelo \"%1\" não encontrado.").arg(codigo));
        }
        NotaFiscalSerieDto linha;
        linha.modelo = *modelo;
        linha.serie = row.value(QStringLiteral("serie")).toLongLong();
        linha.quantidadeNotas = row.value(QStringLiteral("quantidade")).toLongLong();
        linha.primeiroNumero = row.value(QStringLiteral("primeiro")).toLongLong();
        linha.ultimoNumero = row.value(QStringLiteral("ultimo")).toLongLong();
        linhas << linha;
    }
    return linhas;
}

// Waiting is judged by is_offline and the states 9 and 0, not by is_pendente, so a pending
// document issued online is not counted. The deletion test is written out because this SQL does
// not pass through readCondition. A NULL is_arquivada counts as not archived.
QList<NotaFiscalSerieDto> NotaFiscalRepositoryLocal::getSeriesComNotasPendentes(const QString& idDispositivo) const {
    return series(QStringLiteral("SELECT modelo, serie, COUNT(*) AS quantidade, COALESCE(MIN(numero), 0) AS primeiro, "
                                 "COALESCE(MAX(numero), 0) AS ultimo FROM nota_fiscal WHERE data_hora_deletado IS NULL "
                                 "AND is_offline = 1 AND COALESCE(is_arquivada, 0) = 0 AND id_dispositivo = ? "
                                 "AND situacao IN (9, 0) GROUP BY modelo, serie"),
                  {idDispositivo}, true);
}

// Uses the same conditions as getSeriesComNotasPendentes, so the result equals the sum of its
// quantities. Change both together.
qint64 NotaFiscalRepositoryLocal::getQuantidadeNotasOfflines(const QString& idDispositivo) const {
    const auto rows = database()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS quantidade FROM nota_fiscal WHERE data_hora_deletado IS NULL AND is_offline = 1 "
                       "AND COALESCE(is_arquivada, 0) = 0 AND id_dispositivo = ? AND situacao IN (9, 0)"),
        {idDispositivo});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("quantidade")).toLongLong();
}

// There is no WHERE, so deleted rows still count in the quantity and in the range of numbers:
// three saved documents, one of them deleted afterwards, give a quantity of 3.
QList<NotaFiscalSerieDto> NotaFiscalRepositoryLocal::getSeriesComNotasEmitidas() const {
    return series(QStringLiteral("SELECT modelo, serie, COUNT(*) AS quantidade, COALESCE(MIN(numero), 0) AS primeiro, "
                                 "COALESCE(MAX(numero), 0) AS ultimo FROM nota_fiscal GROUP BY modelo, serie"),
                  {}, false);
}

// Returns the last number used, not the next free one. Deleted rows do not count: with 3, 8 and 9
// stored the result is 9, and after 9 is deleted it is 8.
qint64 NotaFiscalRepositoryLocal::getUltimoNumeroBySerieModelo(qint64 serie, EnumModelo modelo, DatabaseExecutor* txn) const {
    const QString sql = QStringLiteral("SELECT COALESCE(MAX(numero), 0) AS ultimo FROM nota_fiscal WHERE data_hora_deletado IS NULL "
                                       "AND serie = ? AND modelo = ?");
    const QVariantList args{serie, EnumModeloHelper::modelo(modelo)};
    // Inside a transaction the caller passes it in, so that the maximum includes rows the
    // transaction has written but not yet committed.
    const auto rows = txn ? txn->rawQuery(sql, args) : database()->rawQuery(sql, args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("ultimo")).toLongLong();
}

// Collects what forEachByFilters hands over, so both apply the same filters, and an override of
// that virtual method serves this one too. The whole list is held in memory, XML included unless
// comXml is false.
QList<NotaFiscalDto> NotaFiscalRepositoryLocal::getByFilters(const FiltroNotas& filtro) const {
    QList<NotaFiscalDto> notas;
    forEachByFilters(filtro, [&notas](const NotaFiscalDto& nota) { notas.append(nota); });
    return notas;
}

void NotaFiscalRepositoryLocal::forEachByFilters(const FiltroNotas& filtro,
                                                 const std::function<void(const NotaFiscalDto&)>& nota,
                                                 DatabaseExecutor* db) const {
    QStringList condicoes;
    QVariantList args;
    if (!filtro.inicio.isNull()) {
        condicoes << QStringLiteral("data_hora_emissao >= ?");
        args << BaseDtoTime::toIso(filtro.inicio);
    }
    if (!filtro.fim.isNull()) {
        condicoes << QStringLiteral("data_hora_emissao <= ?");
        args << BaseDtoTime::toIso(filtro.fim);
    }
    if (filtro.modelo) {
        condicoes << QStringLiteral("modelo = ?");
        args << EnumModeloHelper::modelo(*filtro.modelo);
    }
    // An empty list means no restriction on the state, so the condition is left out; IN () would
    // match nothing.
    if (!filtro.situacoes.isEmpty()) condicoes << QStringLiteral("situacao IN (%1)").arg(listaSituacoes(filtro.situacoes));
    // Asks for both authorisation XMLs. This drops documents emptied by limparXmls, and also those
    // that have not yet received an answer.
    if (filtro.ignorarXmlsExcluidos)
        condicoes << QStringLiteral("xml_enviado_autorizacao IS NOT NULL AND xml_retornado_autorizacao IS NOT NULL");
    const QString direcao = filtro.ascendente ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QString ordem;
    // With the order by number, arg replaces both %1 marks, giving "serie DESC, numero DESC". The
    // direction has to be repeated because SQL applies it to one column at a time and would sort
    // the series ascending otherwise.
    if (filtro.ordenar)
        ordem = QStringLiteral(" ORDER BY ") + (filtro.ordenacao == EnumNotasFiscaisOrdenacao::porData
                                                    ? QStringLiteral("data_hora_emissao ") + direcao
                                                    : QStringLiteral("serie %1, numero %1").arg(direcao));
    // WHERE is already written, so with no filter set readCondition has to supply a complete
    // condition from empty text. The column list is filled in before the conditions are appended,
    // so arg does not touch them.
    forEachNota(QStringLiteral("SELECT %1 FROM nota_fiscal WHERE ").arg(filtro.comXml ? QStringLiteral("*") : kColunasSemXml) +
                    readCondition(condicoes.join(QStringLiteral(" AND ")), false, false) + ordem,
                args, nota, db);
}

std::optional<NotaFiscalDto> NotaFiscalRepositoryLocal::getByIdNotaFiscalReferenciada(
    const QString& id, const QList<EnumSituacaoNotaFiscal>& situacoes) const {
    ReadOptions<NotaFiscalDto> options;
    options.where = QStringLiteral("id_nota_fiscal_referenciada = ? AND situacao IN (%1)").arg(listaSituacoes(situacoes));
    options.whereArgs = {id};
    // Several documents may refer to the same one; newest first with a limit of 1 keeps just the
    // latest.
    options.orderBy = QStringLiteral("data_hora_criado DESC");
    options.limit = 1;
    const QList<NotaFiscalDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

void NotaFiscalRepositoryLocal::vincularNotaSubstituta(const QString& id, const QString& idSubstituta) const {
    // The arguments follow the order of the question marks: the new value first, then the row's
    // own id. An id that is not in the table changes nothing and raises no error.
    database()->execute(QStringLiteral("UPDATE nota_fiscal SET id_nota_fiscal_substituta = ? WHERE id_nota_fiscal = ?"),
                        {idSubstituta, id});
}

// Counts back from midnight, so calls on the same day give the same cut-off. addMonths keeps to
// valid dates: from 31 May, 3 months back is the last day of February.
QString NotaFiscalRepositoryLocal::corteLimpeza(EnumPeriodoLimpezaXml periodo) {
    const QDateTime inicioDoDia(BaseDtoTime::now().date(), QTime(0, 0));
    return BaseDtoTime::toIso(inicioDoDia.addMonths(-EnumPeriodoLimpezaXmlHelper::value(periodo)));
}

// Uses the conditions of limparXmls, so it tells how much that call would clear. length() gives
// bytes for a BLOB and NULL for NULL, and one NULL would void the row's sum, hence a COALESCE per
// column. The outer one turns the sum over no rows into 0.
double NotaFiscalRepositoryLocal::calculaTotalOcupadoXml(EnumPeriodoLimpezaXml periodo) const {
    const auto rows = database()->rawQuery(
        QStringLiteral("SELECT COALESCE(SUM(COALESCE(length(xml_enviado_autorizacao), 0) + "
                       "COALESCE(length(xml_retornado_autorizacao), 0) + COALESCE(length(xml_enviado_cancelamento), 0) + "
                       "COALESCE(length(xml_retornado_cancelamento), 0)), 0) AS total FROM nota_fiscal "
                       "WHERE data_hora_criado <= ? AND situacao IN %1 AND %2")
            .arg(kFinalizadas, kComXml),
        {corteLimpeza(periodo)});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("total")).toDouble();
}

int NotaFiscalRepositoryLocal::limparXmls(const std::function<void(const QString&)>& progresso,
                                          EnumPeriodoLimpezaXml periodo) const {
    // The callback may be empty, and calling an empty std::function would throw.
    const auto informar = [&](qint64 feitos, qint64 total) {
        if (progresso) progresso(QStringLiteral("Excluindo notas fiscais\n%1 de %2").arg(feitos).arg(total));
    };
    try {
        auto db = database();
        // Incremental vacuum has an effect only in this auto-vacuum mode, so the mode is set
        // before anything is cleared. It comes before the count, so the database is switched even
        // when there is nothing to clean.
        if (SQFLiteHelper::getAutoVacuum(*db) != AutoVacuum::incremental) SQFLiteHelper::changeDbAutoVacuumToIncremental(*db);
        // Counts finished documents with XML of any age, while the loop clears only those up to
        // the cut-off. Progress can therefore end below the total, for example at 250 of 251 when
        // one document is recent.
        const auto contagem = db->rawQuery(
            QStringLiteral("SELECT COUNT(*) AS total FROM nota_fiscal WHERE situacao IN %1 AND %2").arg(kFinalizadas, kComXml));
        const qint64 total = contagem.isEmpty() ? 0 : contagem.first().value(QStringLiteral("total")).toLongLong();
        if (total == 0) return 0;
        informar(0, total);
        // Taken once, so that the batches share one cut-off even if the run passes midnight.
        const QString corte = corteLimpeza(periodo);
        int limpos = 0;
        while (true) {
            // LIMIT sits in a subquery because SQLite accepts it directly on UPDATE only when
            // built with that option. Cleared rows no longer satisfy kComXml, so each turn picks
            // new ones: 250 rows go as 200, then 50, then 0, which ends the loop.
            const int alterados = db->execute(
                QStringLiteral("UPDATE nota_fiscal SET xml_enviado_autorizacao = NULL, xml_retornado_autorizacao = NULL, "
                               "xml_enviado_cancelamento = NULL, xml_retornado_cancelamento = NULL WHERE id_nota_fiscal IN "
                               "(SELECT id_nota_fiscal FROM nota_fiscal WHERE situacao IN %1 AND %2 AND data_hora_criado <= ? "
                               "LIMIT 200)")
                    .arg(kFinalizadas, kComXml),
                {corte});
            if (alterados == 0) return limpos;
            // Runs after each batch, so freed pages are given back along the way rather than all
            // at the end.
            SQFLiteHelper::executarVacuumIncremental(*db, 4000);
            limpos += alterados;
            informar(limpos, total);
        }
    } catch (const DatabaseException& e) {
        // 13 is SQLite's SQLITE_FULL. The try also covers the change of vacuum mode, so a disk
        // that fills up there is reported the same way. Other database errors pass on unchanged.
        if (e.primaryResultCode() == 13) throw DbSemEspacoException();
        throw;
    }
}
