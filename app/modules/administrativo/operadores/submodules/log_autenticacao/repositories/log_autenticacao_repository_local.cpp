/*
 * Keeps authorisation requests in one SQLite table and reads them back in two forms. Single
 * records go through `toMap` and `fromMap`, which must name the same columns. The report is one
 * query that joins the requester, the authoriser and the device to each request, with conditions
 * added from the filter. Both operators come from the same table, so their columns carry the
 * join's alias as a suffix; the helper that writes the SELECT list and the one that reads the row
 * must agree on it.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sqlite_database.h"

// The requester is required and the authoriser may be NULL, as in a refused request.
// `id_dispositivo` has no foreign key, so a request from a device that is not registered can still
// be stored. A changed operator id is carried into the log by the cascade.
void LogAutenticacaoRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(
        "CREATE TABLE log_autenticacao (\n"
        "  id_log_autenticacao TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  id_operador_logado TEXT NOT NULL REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  id_operador_autorizador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  autorizada INTEGER NOT NULL DEFAULT 0,\n"
        "  tipo_autenticacao INTEGER NOT NULL,\n"
        "  id_dispositivo TEXT,\n"
        "  detalhes TEXT\n"
        ")"));
}

LogAutenticacaoDto LogAutenticacaoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    LogAutenticacaoDto dto;
    dto.base = baseFromMap(row);
    dto.idOperadorLogado = text(row, QStringLiteral("id_operador_logado"));
    dto.idOperadorAutorizador = text(row, QStringLiteral("id_operador_autorizador"));
    dto.detalhes = text(row, QStringLiteral("detalhes"));
    // A number the enum does not know throws here, so such a row never becomes a record with a
    // made-up kind.
    dto.tipoAutenticacao =
        EnumTipoAutenticacaoExtension::getByValue(integer(row, QStringLiteral("tipo_autenticacao")));
    dto.autorizada = flag(row, QStringLiteral("autorizada"));
    dto.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    return dto;
}

ColumnMap LogAutenticacaoRepositoryLocal::toMap(const LogAutenticacaoDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    // An empty text names no operator: stored as NULL, so the database refuses a request
    // without a requesting operator instead of keeping a reference to nobody.
    const auto operador = [](const QString& id) { return id.isEmpty() ? QVariant() : QVariant(id); };
    // NULL is allowed in this column and means nobody authorised it; an empty text would count as
    // a reference to a missing operator and be refused.
    map.insert(QStringLiteral("id_operador_autorizador"), operador(record.idOperadorAutorizador));
    map.insert(QStringLiteral("id_operador_logado"), operador(record.idOperadorLogado));
    map.insert(QStringLiteral("detalhes"), fromText(record.detalhes));
    map.insert(QStringLiteral("tipo_autenticacao"), EnumTipoAutenticacaoExtension::value(record.tipoAutenticacao));
    map.insert(QStringLiteral("autorizada"), fromFlag(record.autorizada));
    map.insert(QStringLiteral("id_dispositivo"), fromText(record.idDispositivo));
    return map;
}

namespace {

// The operator of one side of the join, from the columns with its suffix.
OperadorDto operadorDe(const SqlRow& row, const QString& sufixo) {
    using namespace ColumnValues;
    // With the suffix "_operador_logado", "nome" becomes "nome_operador_logado", the alias given
    // in the SELECT list.
    const auto coluna = [&sufixo](const char* nome) { return QString::fromLatin1(nome) + sufixo; };
    OperadorDto operador;
    // The fields are filled by position: id, created, deleted, last changed. This differs from the
    // order of the SELECT list, so take care when moving either.
    operador.base = BaseDtoFields{text(row, QStringLiteral("id") + sufixo), dateTime(row, coluna("data_hora_criado")),
                                  dateTime(row, coluna("data_hora_deletado")),
                                  dateTime(row, coluna("data_hora_ultima_alteracao"))};
    operador.nome = text(row, coluna("nome"));
    operador.login = text(row, coluna("login"));
    operador.funcao = EnumFuncaoOperadorExtension::getByValue(integer(row, coluna("funcao")))
                          .value_or(EnumFuncaoOperador::admin);
    operador.comissaoPercentual = real(row, coluna("comissao_percentual")).value_or(0);
    return operador;
}

// For the alias "operador_logado" this gives "operador_logado.id_operador AS id_operador_logado,
// ..., operador_logado.nome AS nome_operador_logado, ...". A column added here reaches the DTO
// only if `operadorDe` reads it too.
QString colunasOperador(const QString& alias) {
    QStringList colunas{alias + QStringLiteral(".id_operador AS id_") + alias};
    // The passwords stay out: a report has no use for them.
    for (const char* coluna : {"data_hora_criado", "data_hora_ultima_alteracao", "data_hora_deletado", "nome", "login",
                               "funcao", "comissao_percentual"}) {
        const QString nome = QString::fromLatin1(coluna);
        colunas << alias + QLatin1Char('.') + nome + QStringLiteral(" AS ") + nome + QLatin1Char('_') + alias;
    }
    return colunas.join(QStringLiteral(", "));
}

}  // namespace

// Each condition is appended together with its values, so `args` keeps the order of the question
// marks; a new condition must do the same. Filter values are bound and never become part of the
// SQL text.
QList<RegistroAutenticacaoDto> LogAutenticacaoRepositoryLocal::getRegistos(
    const FiltroRegistrosAutenticacao& filtro) const {
    QString where;
    QVariantList args;
    // An invalid QDateTime stands for an open end of the period.
    const bool inicio = filtro.dataHoraInicial.isValid();
    const bool fim = filtro.dataHoraFinal.isValid();
    if (inicio && fim) {
        where += QStringLiteral(" AND logs.data_hora_criado BETWEEN ? AND ?");
        // BETWEEN includes both ends. The dates are compared as text, which follows time only
        // while the stored values and the bounds share one ISO form.
        args << BaseDtoTime::toIso(filtro.dataHoraInicial) << BaseDtoTime::toIso(filtro.dataHoraFinal);
    } else if (inicio) {
        where += QStringLiteral(" AND logs.data_hora_criado >= ?");
        args << BaseDtoTime::toIso(filtro.dataHoraInicial);
    } else if (fim) {
        where += QStringLiteral(" AND logs.data_hora_criado <= ?");
        args << BaseDtoTime::toIso(filtro.dataHoraFinal);
    }
    if (!filtro.idOperadorLogado.isEmpty()) {
        where += QStringLiteral(" AND logs.id_operador_logado = ?");
        args << filtro.idOperadorLogado;
    }
    // Refused requests without an authoriser drop out here even when `mostrarTentativasNegadas` is
    // set, because NULL equals no id.
    if (!filtro.idOperadorAutorizador.isEmpty()) {
        where += QStringLiteral(" AND logs.id_operador_autorizador = ?");
        args << filtro.idOperadorAutorizador;
    }
    // Compares the log's own column, so a device that is not registered can be filtered as well.
    if (!filtro.idDispositivo.isEmpty()) {
        where += QStringLiteral(" AND logs.id_dispositivo = ?");
        args << filtro.idDispositivo;
    }
    if (!filtro.mostrarTentativasNegadas) where += QStringLiteral(" AND logs.autorizada = 1");

    // The two aliases make the joined id columns id_operador_logado / id_operador_autorizador,
    // the names the log's own columns have; the log's are selected by name first.
    const QString sql =
        QStringLiteral(
            "SELECT logs.id_log_autenticacao, logs.data_hora_criado, logs.data_hora_ultima_alteracao,\n"
            "  logs.data_hora_deletado, logs.autorizada, logs.tipo_autenticacao, logs.id_dispositivo,\n"
            "  logs.detalhes, dispositivo_cliente.nome AS nome_dispositivo,\n  %1,\n  %2\n"
            "FROM log_autenticacao AS logs\n"
            "INNER JOIN operador AS operador_logado ON operador_logado.id_operador = logs.id_operador_logado\n"
            "LEFT JOIN operador AS operador_autorizador\n"
            "  ON operador_autorizador.id_operador = logs.id_operador_autorizador\n"
            "LEFT JOIN dispositivo_cliente ON logs.id_dispositivo = dispositivo_cliente.id_dispositivo\n"
            "WHERE logs.data_hora_deletado IS NULL") +
        where;
    // One call of `arg` fills both marks at once. It runs over the whole text, conditions
    // included, so a condition must not contain a percent sign followed by a digit. The joins do
    // not look at an operator's deletion date, so requests of operators marked as deleted stay in
    // the report.
    const QList<SqlRow> rows = database()->rawQuery(
        sql.arg(colunasOperador(QStringLiteral("operador_logado")), colunasOperador(QStringLiteral("operador_autorizador"))),
        args);

    QList<RegistroAutenticacaoDto> registros;
    registros.reserve(rows.size());
    using namespace ColumnValues;
    for (const SqlRow& row : rows) {
        RegistroAutenticacaoDto registro;
        // Reads the log's own id and dates, the ones selected without a suffix.
        registro.base = baseFromMap(row);
        registro.operadorLogado = operadorDe(row, QStringLiteral("_operador_logado"));
        // This id comes from the left-joined operator and is NULL when none matched. The optional
        // then stays empty, instead of holding an operator whose fields are all blank.
        if (!text(row, QStringLiteral("id_operador_autorizador")).trimmed().isEmpty())
            registro.operadorAutorizador = operadorDe(row, QStringLiteral("_operador_autorizador"));
        registro.nomeDispositivo = text(row, QStringLiteral("nome_dispositivo"));
        // A missing device or a NULL name becomes an empty text that is not null.
        if (registro.nomeDispositivo.isNull()) registro.nomeDispositivo = QStringLiteral("");
        registro.autorizada = flag(row, QStringLiteral("autorizada"));
        registro.detalhes = text(row, QStringLiteral("detalhes"));
        // An unknown kind throws out of the loop, so the caller gets no partial list.
        registro.tipoAutenticacao =
            EnumTipoAutenticacaoExtension::getByValue(integer(row, QStringLiteral("tipo_autenticacao")));
        registros << std::move(registro);
    }
    return registros;
}
