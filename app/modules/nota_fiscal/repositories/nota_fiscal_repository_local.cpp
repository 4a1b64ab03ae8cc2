#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"

#include "app/shared/exceptions/db_sem_espaco_exception.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace {

const QString kFinalizadas = QStringLiteral("(1, 2, 3)");
const QString kComXml = QStringLiteral(
    "(xml_enviado_autorizacao IS NOT NULL OR xml_retornado_autorizacao IS NOT NULL OR "
    "xml_enviado_cancelamento IS NOT NULL OR xml_retornado_cancelamento IS NOT NULL)");

QString listaSituacoes(const QList<EnumSituacaoNotaFiscal>& situacoes) {
    QStringList valores;
    for (const auto s : situacoes) valores << QString::number(EnumSituacaoNotaFiscalHelper::value(s));
    return valores.join(QStringLiteral(", "));
}

}  // namespace

void NotaFiscalRepositoryLocal::create(Batch& batch) const {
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
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_nota_fiscal_id_nota_fiscal_referenciada ON nota_fiscal "
                                 "(id_nota_fiscal_referenciada);"));
}

NotaFiscalDto NotaFiscalRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    NotaFiscalDto nota;
    nota.base = baseFromMap(row);
    const QString codigo = text(row, QStringLiteral("modelo"));
    const auto modelo = EnumModeloHelper::getByModelo(codigo);
    if (!modelo) throw AppException(QStringLiteral("Modelo \"%1\" não encontrado.").arg(codigo));
    nota.modelo = *modelo;
    nota.ambienteProducao = flag(row, QStringLiteral("is_ambiente_producao"));
    nota.chaveAcesso = text(row, QStringLiteral("chave_acesso"));
    nota.serie = integer(row, QStringLiteral("serie")).value_or(0);
    nota.numero = integer(row, QStringLiteral("numero")).value_or(0);
    nota.dataHoraEmissao = dateTime(row, QStringLiteral("data_hora_emissao"));
    nota.cnf = text(row, QStringLiteral("cnf"));
    nota.valorTotal = real(row, QStringLiteral("valor_total")).value_or(0);
    nota.autorizacao.xmlEnviado = bytes(row, QStringLiteral("xml_enviado_autorizacao"));
    nota.autorizacao.xmlRetornado = bytes(row, QStringLiteral("xml_retornado_autorizacao"));
    nota.autorizacao.protocolo = integer(row, QStringLiteral("protocolo_autorizacao"));
    nota.cMsg = text(row, QStringLiteral("c_msg"));
    nota.xMsg = text(row, QStringLiteral("x_msg"));
    nota.cancelamento.xmlEnviado = bytes(row, QStringLiteral("xml_enviado_cancelamento"));
    nota.cancelamento.xmlRetornado = bytes(row, QStringLiteral("xml_retornado_cancelamento"));
    nota.cancelamento.protocolo = integer(row, QStringLiteral("protocolo_cancelamento"));
    nota.situacao = EnumSituacaoNotaFiscalHelper::getByValue(integer(row, QStringLiteral("situacao")));
    nota.offline = flag(row, QStringLiteral("is_offline"));
    nota.pendente = flag(row, QStringLiteral("is_pendente"));
    nota.arquivada = flag(row, QStringLiteral("is_arquivada"));
    nota.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    nota.idNotaFiscalSubstituta = text(row, QStringLiteral("id_nota_fiscal_substituta"));
    nota.idNotaFiscalReferenciada = text(row, QStringLiteral("id_nota_fiscal_referenciada"));
    nota.nRec = text(row, QStringLiteral("n_rec"));
    return nota;
}

ColumnMap NotaFiscalRepositoryLocal::toMap(const NotaFiscalDto& nota) const {
    using namespace ColumnValues;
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
    if (filtro.arquivada) {
        condicoes << QStringLiteral("is_arquivada = ?");
        args << (*filtro.arquivada ? 1 : 0);
    }
    ReadOptions<NotaFiscalDto> options;
    options.where = condicoes.join(QStringLiteral(" AND "));
    options.whereArgs = args;
    return getAll(options);
}

QList<NotaFiscalSerieDto> NotaFiscalRepositoryLocal::series(const QString& sql, const QVariantList& args,
                                                             bool mensagemCurta) const {
    QList<NotaFiscalSerieDto> linhas;
    for (const SqlRow& row : database()->rawQuery(sql, args)) {
        const QString codigo = row.value(QStringLiteral("modelo")).toString();
        const auto modelo = EnumModeloHelper::getByModelo(codigo);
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

QList<NotaFiscalSerieDto> NotaFiscalRepositoryLocal::getSeriesComNotasPendentes(const QString& idDispositivo) const {
    return series(QStringLiteral("SELECT modelo, serie, COUNT(*) AS quantidade, COALESCE(MIN(numero), 0) AS primeiro, "
                                 "COALESCE(MAX(numero), 0) AS ultimo FROM nota_fiscal WHERE data_hora_deletado IS NULL "
                                 "AND is_offline = 1 AND COALESCE(is_arquivada, 0) = 0 AND id_dispositivo = ? "
                                 "AND situacao IN (9, 0) GROUP BY modelo, serie"),
                  {idDispositivo}, true);
}

qint64 NotaFiscalRepositoryLocal::getQuantidadeNotasOfflines(const QString& idDispositivo) const {
    const auto rows = database()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS quantidade FROM nota_fiscal WHERE data_hora_deletado IS NULL AND is_offline = 1 "
                       "AND COALESCE(is_arquivada, 0) = 0 AND id_dispositivo = ? AND situacao IN (9, 0)"),
        {idDispositivo});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("quantidade")).toLongLong();
}

QList<NotaFiscalSerieDto> NotaFiscalRepositoryLocal::getSeriesComNotasEmitidas() const {
    return series(QStringLiteral("SELECT modelo, serie, COUNT(*) AS quantidade, COALESCE(MIN(numero), 0) AS primeiro, "
                                 "COALESCE(MAX(numero), 0) AS ultimo FROM nota_fiscal GROUP BY modelo, serie"),
                  {}, false);
}

qint64 NotaFiscalRepositoryLocal::getUltimoNumeroBySerieModelo(qint64 serie, EnumModelo modelo, DatabaseExecutor* txn) const {
    const QString sql = QStringLiteral("SELECT COALESCE(MAX(numero), 0) AS ultimo FROM nota_fiscal WHERE data_hora_deletado IS NULL "
                                       "AND serie = ? AND modelo = ?");
    const QVariantList args{serie, EnumModeloHelper::modelo(modelo)};
    const auto rows = txn ? txn->rawQuery(sql, args) : database()->rawQuery(sql, args);
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("ultimo")).toLongLong();
}

QList<NotaFiscalDto> NotaFiscalRepositoryLocal::getByFilters(const FiltroNotas& filtro) const {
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
    if (!filtro.situacoes.isEmpty()) condicoes << QStringLiteral("situacao IN (%1)").arg(listaSituacoes(filtro.situacoes));
    if (filtro.ignorarXmlsExcluidos)
        condicoes << QStringLiteral("xml_enviado_autorizacao IS NOT NULL AND xml_retornado_autorizacao IS NOT NULL");
    const QString direcao = filtro.ascendente ? QStringLiteral("ASC") : QStringLiteral("DESC");
    ReadOptions<NotaFiscalDto> options;
    options.where = condicoes.isEmpty() ? QStringLiteral("1 = 1") : condicoes.join(QStringLiteral(" AND "));
    options.whereArgs = args;
    options.orderBy = filtro.ordenacao == EnumNotasFiscaisOrdenacao::porData
                          ? QStringLiteral("data_hora_emissao ") + direcao
                          : QStringLiteral("serie %1, numero %1").arg(direcao);
    return getAll(options);
}

std::optional<NotaFiscalDto> NotaFiscalRepositoryLocal::getByIdNotaFiscalReferenciada(
    const QString& id, const QList<EnumSituacaoNotaFiscal>& situacoes) const {
    ReadOptions<NotaFiscalDto> options;
    options.where = QStringLiteral("id_nota_fiscal_referenciada = ? AND situacao IN (%1)").arg(listaSituacoes(situacoes));
    options.whereArgs = {id};
    options.orderBy = QStringLiteral("data_hora_criado DESC");
    options.limit = 1;
    const QList<NotaFiscalDto> found = getAll(options);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

void NotaFiscalRepositoryLocal::vincularNotaSubstituta(const QString& id, const QString& idSubstituta) const {
    database()->execute(QStringLiteral("UPDATE nota_fiscal SET id_nota_fiscal_substituta = ? WHERE id_nota_fiscal = ?"),
                        {idSubstituta, id});
}

QString NotaFiscalRepositoryLocal::corteLimpeza(EnumPeriodoLimpezaXml periodo) {
    const QDateTime inicioDoDia(BaseDtoTime::now().date(), QTime(0, 0));
    return BaseDtoTime::toIso(inicioDoDia.addMonths(-EnumPeriodoLimpezaXmlHelper::value(periodo)));
}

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
    const auto informar = [&](qint64 feitos, qint64 total) {
        if (progresso) progresso(QStringLiteral("Excluindo notas fiscais\n%1 de %2").arg(feitos).arg(total));
    };
    try {
        auto db = database();
        if (SQFLiteHelper::getAutoVacuum(*db) != AutoVacuum::incremental) SQFLiteHelper::changeDbAutoVacuumToIncremental(*db);
        const auto contagem = db->rawQuery(
            QStringLiteral("SELECT COUNT(*) AS total FROM nota_fiscal WHERE situacao IN %1 AND %2").arg(kFinalizadas, kComXml));
        const qint64 total = contagem.isEmpty() ? 0 : contagem.first().value(QStringLiteral("total")).toLongLong();
        if (total == 0) return 0;
        informar(0, total);
        const QString corte = corteLimpeza(periodo);
        int limpos = 0;
        while (true) {
            const int alterados = db->execute(
                QStringLiteral("UPDATE nota_fiscal SET xml_enviado_autorizacao = NULL, xml_retornado_autorizacao = NULL, "
                               "xml_enviado_cancelamento = NULL, xml_retornado_cancelamento = NULL WHERE id_nota_fiscal IN "
                               "(SELECT id_nota_fiscal FROM nota_fiscal WHERE situacao IN %1 AND %2 AND data_hora_criado <= ? "
                               "LIMIT 200)")
                    .arg(kFinalizadas, kComXml),
                {corte});
            if (alterados == 0) return limpos;
            SQFLiteHelper::executarVacuumIncremental(*db, 4000);
            limpos += alterados;
            informar(limpos, total);
        }
    } catch (const DatabaseException& e) {
        if (e.primaryResultCode() == 13) throw DbSemEspacoException();
        throw;
    }
}
