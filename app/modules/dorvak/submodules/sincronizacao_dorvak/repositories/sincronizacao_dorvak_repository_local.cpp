/*
 * Keeps the queue of product changes in SQLite. Triggers on the product, barcode and unit tables
 * add the rows, so code that writes a product has no call to make here. Reading removes nothing: a
 * row stays due until it is deleted by id, or until the product's deletion or a change of settings
 * clears it. The last two methods work as a pair around a write whose own queued rows must not
 * remain.
 */
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/operacao.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "pkg_utils/exceptions/app_exception.h"

// AUTOINCREMENT keeps SQLite from giving a deleted row's id to a later one. An id read earlier
// therefore cannot name a newer change by the time `hardDeleteByIds` runs.
void SincronizacaoDorvakRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE sincronizacao_dorvak (
        id_sincronizacao_dorvak INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
        data_hora_criado TEXT NOT NULL,
        entidade TEXT NOT NULL,
        id_entidade TEXT NOT NULL,
        operacao TEXT NOT NULL,
        data_hora_proximo_envio TEXT NOT NULL
    );)sql"));
}

namespace {

// Changes go to the tax-data service only while it is enabled with a token, and only from the
// one device that polls it (from any device while the centralised base is off).
const QString servicoHabilitado = QStringLiteral(R"sql(AND EXISTS (SELECT 1 FROM config_dorvak c WHERE c.habilitado = 1 AND c.token IS NOT NULL AND TRIM(c.token) <> ''
                AND c.data_hora_deletado IS NULL
                AND (EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 0)
                     OR c.id_dispositivo_polling = (SELECT id_dispositivo FROM base_centralizada ORDER BY rowid LIMIT 1))))sql");

// A changed product is sent five minutes later, so a burst of edits reaches the service once.
const QString agendarEnvioProduto = QStringLiteral(R"sql(INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, data_hora_proximo_envio)
        VALUES (strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 'produto', new.id_produto, 'post', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime', '+5 minutes'));)sql");

// The product's columns the service is sent: a change of any of them schedules the product.
constexpr const char* kColunasEnviadasDoProduto[] = {
    "descricao", "id_prod_grupo", "id_prod_subgrupo", "id_prod_unidade", "tipo_produto_composicao", "producao_propria",
    "codigo_produto_balanca_etiquetadora_habilitado", "ncm", "cest", "cst_icms", "p_red_bc_efet_icms",
    "p_aliq_efet_icms", "cst_pis_cofins", "c_benef", "c_class_trib", "p_ibs_uf", "p_red_aliq_ibs_uf", "p_cbs",
    "p_red_aliq_cbs"};

}  // namespace

// The watched tables must exist before this runs, as SQLite refuses a trigger on a missing table.
// IF NOT EXISTS leaves a trigger already in the database as it is, so a new text under the same
// name does not replace it.
void SincronizacaoDorvakRepositoryLocal::createTriggers(Batch& batch) const {
    // The gate begins with AND, so it must follow another condition in the WHEN. The strftime
    // formats are untouched by `arg`, which replaces only a % followed by a digit.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_produto_insert AFTER INSERT ON produto
    WHEN new.data_hora_deletado IS NULL %1
    BEGIN
        %2
    END;)sql").arg(servicoHabilitado, agendarEnvioProduto));
    // An update naming none of those columns cannot change one, so it does not fire the trigger,
    // whose program would otherwise run for nothing at every stock change of a sale line.
    QStringList colunas;
    QStringList mudancas;
    // The same list feeds the UPDATE OF clause and the comparison, so a column added to it is both
    // watched and compared.
    for (const char* coluna : kColunasEnviadasDoProduto) {
        colunas << QLatin1String(coluna);
        // IS NOT treats NULL as a value. With <> a column going from '000001' to NULL would
        // compare as NULL and the change would be missed.
        mudancas << QStringLiteral("old.%1 IS NOT new.%1").arg(QLatin1String(coluna));
    }
    // The parentheses around the comparisons matter: AND binds tighter than OR, so without them a
    // single changed column could pass without the gate or the deleted check.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_produto_update AFTER UPDATE OF %3 ON produto
    WHEN new.data_hora_deletado IS NULL
        AND (%4) %1
    BEGIN
        %2
    END;)sql").arg(servicoHabilitado, agendarEnvioProduto, colunas.join(QStringLiteral(", ")),
                   mudancas.join(QStringLiteral("\n            OR "))));
    // Fires on the step from live to deleted, not on a later rewrite of the deletion time. The
    // product's waiting rows go first, since its data need not be sent any more, and one delete
    // row due at once takes their place.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_produto_delete AFTER UPDATE OF data_hora_deletado ON produto
    WHEN old.data_hora_deletado IS NULL AND new.data_hora_deletado IS NOT NULL %1
    BEGIN
        DELETE FROM sincronizacao_dorvak WHERE entidade = 'produto' AND id_entidade = new.id_produto;
        INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, data_hora_proximo_envio)
        VALUES (strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 'produto', new.id_produto, 'delete', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'));
    END;)sql").arg(servicoHabilitado));
    // A barcode has no row of its own in the outbox: its product is queued. The shared insert
    // works here because `new.id_produto` is also a column of this table. The product must be
    // live, or a post would follow its delete.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_prod_cod_barras_insert AFTER INSERT ON prod_cod_barras
    WHEN new.data_hora_deletado IS NULL AND EXISTS (SELECT 1 FROM produto WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL) %1
    BEGIN
        %2
    END;)sql").arg(servicoHabilitado, agendarEnvioProduto));
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_prod_cod_barras_update AFTER UPDATE OF codigo_barra ON prod_cod_barras
    WHEN new.data_hora_deletado IS NULL AND old.codigo_barra IS NOT new.codigo_barra AND EXISTS (SELECT 1 FROM produto WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL) %1
    BEGIN
        %2
    END;)sql").arg(servicoHabilitado, agendarEnvioProduto));
    // Removing a barcode is a change of the product, so it queues a post for the product and not a
    // delete.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_prod_cod_barras_delete AFTER UPDATE OF data_hora_deletado ON prod_cod_barras
    WHEN old.data_hora_deletado IS NULL AND new.data_hora_deletado IS NOT NULL AND EXISTS (SELECT 1 FROM produto WHERE id_produto = new.id_produto AND data_hora_deletado IS NULL) %1
    BEGIN
        %2
    END;)sql").arg(servicoHabilitado, agendarEnvioProduto));
    // One change of the flag adds one row for each live product of the unit: with two live
    // products and a deleted one, two rows.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS dorvak_prod_unidade_update AFTER UPDATE OF pesada_no_caixa ON prod_unidade
    WHEN old.pesada_no_caixa IS NOT new.pesada_no_caixa %1
    BEGIN
        INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, data_hora_proximo_envio)
        SELECT strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime'), 'produto', id_produto, 'post', strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime', '+5 minutes')
        FROM produto WHERE id_prod_unidade = new.id_prod_unidade AND data_hora_deletado IS NULL;
    END;)sql").arg(servicoHabilitado));
    // Has no gate, because it must also run when the service is being switched off. It compares
    // old and new values since a save may name these columns without changing them. The DELETE has
    // no condition, so rows of every product go.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER IF NOT EXISTS delete_sincronizacoes_dorvak AFTER UPDATE OF habilitado, token, data_hora_deletado ON config_dorvak
    WHEN old.habilitado IS NOT new.habilitado OR old.token IS NOT new.token OR old.data_hora_deletado IS NOT new.data_hora_deletado
    BEGIN
        DELETE FROM sincronizacao_dorvak;
    END;)sql"));
}

namespace {

// Gives "?, ?, ?" for 3. Both callers return early on an empty list, so n is at least 1.
QString marcadoresDoOutbox(qsizetype n) {
    QStringList marcas(n, QStringLiteral("?"));
    return marcas.join(QStringLiteral(", "));
}

// Row ids are bound as text too; SQLite compares them as numbers because the key column is an
// integer.
QVariantList argumentosDoOutbox(const QStringList& valores) {
    QVariantList args;
    args.reserve(valores.size());
    for (const QString& v : valores) args << v;
    return args;
}

// The outbox's deletions report their failures as every table's do, naming the ids.
template <typename Write>
void traduzindoFalhaDoOutbox(const QString& ids, Write&& write) {
    try {
        write();
    } catch (const DatabaseException& e) {
        // Only database errors are translated; any other exception passes through unchanged.
        SQFLiteHelper::throwable(e, SincronizacaoDorvakRepositoryLocal::getTableName(), ids, Operacao::Delete);
    }
}

// The three values with a fixed form are checked before the record is built, and the error carries
// the offending text. An unknown operation such as 'patch' is thrown, not taken for a post.
SincronizacaoDorvakDto linhaDoOutbox(const SqlRow& row) {
    const QString entidadeTexto = row.value(QStringLiteral("entidade")).toString();
    const QString operacaoTexto = row.value(QStringLiteral("operacao")).toString();
    const QString proximoTexto = row.value(QStringLiteral("data_hora_proximo_envio")).toString();
    const std::optional<EnumSincronizacaoDorvakEntidade> entidade = SincronizacaoDorvakEnums::entidade(entidadeTexto);
    const std::optional<EnumSincronizacaoDorvakOperacao> operacao = SincronizacaoDorvakEnums::operacao(operacaoTexto);
    const QDateTime proximo = QDateTime::fromString(proximoTexto, Qt::ISODateWithMs);
    if (!entidade) throw FormatException(QStringLiteral("Entidade desconhecida na fila do Fenmar: %1").arg(entidadeTexto));
    if (!operacao) throw FormatException(QStringLiteral("Operação desconhecida na fila do Fenmar: %1").arg(operacaoTexto));
    if (!proximo.isValid()) throw FormatException(QStringLiteral("Data de envio inválida na fila do Fenmar: %1").arg(proximoTexto));
    SincronizacaoDorvakDto dto;
    dto.base = BaseDtoFields{row.value(QStringLiteral("id_sincronizacao_dorvak")).toString(),
                             QDateTime::fromString(row.value(QStringLiteral("data_hora_criado")).toString(), Qt::ISODateWithMs),
                             {}, {}};
    dto.entidade = *entidade;
    dto.idEntidade = row.value(QStringLiteral("id_entidade")).toString();
    dto.operacao = *operacao;
    dto.dataHoraProximoEnvio = proximo;
    return dto;
}

}  // namespace

QList<SincronizacaoDorvakDto> SincronizacaoDorvakRepositoryLocal::getProdutosPendentesParaEnvio(const QDateTime& agora) const {
    // Comparing times as text works because both sides are ISO text of the same width, so
    // 10:00:00.001 sorts after 10:00:00.000 and is not yet due. The row id settles the order of
    // rows created in the same millisecond.
    const QList<SqlRow> rows = SQFLiteHelper().getDb()->rawQuery(
        QStringLiteral("SELECT * FROM sincronizacao_dorvak WHERE entidade = ? AND data_hora_proximo_envio <= ? "
                       "ORDER BY data_hora_criado, id_sincronizacao_dorvak LIMIT %1").arg(kLimiteLeitura),
        {SincronizacaoDorvakEnums::texto(EnumSincronizacaoDorvakEntidade::produto), BaseDtoTime::toIso(agora)});
    QList<SincronizacaoDorvakDto> linhas;
    linhas.reserve(rows.size());
    for (const SqlRow& row : rows) linhas << linhaDoOutbox(row);
    return linhas;
}

void SincronizacaoDorvakRepositoryLocal::hardDeleteByIds(const QStringList& ids) const {
    if (ids.isEmpty()) return;
    traduzindoFalhaDoOutbox(ids.join(QStringLiteral(", ")), [&] {
        // The transaction lies inside the translation, so when a slice fails the earlier ones are
        // already rolled back by the time the error is reported.
        SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
            // SQLite limits the parameters of one statement, hence the slices: 1200 ids go as 500,
            // 500 and 200. `mid` shortens the last one by itself.
            for (qsizetype inicio = 0; inicio < ids.size(); inicio += kIdsPorDelete) {
                const QStringList fatia = ids.mid(inicio, kIdsPorDelete);
                txn.execute(QStringLiteral("DELETE FROM sincronizacao_dorvak WHERE id_sincronizacao_dorvak IN (%1)")
                                .arg(marcadoresDoOutbox(fatia.size())),
                            argumentosDoOutbox(fatia));
            }
        });
    });
}

void SincronizacaoDorvakRepositoryLocal::deleteAgendamentosFuturosProdutos(const QStringList& idsProdutos,
                                                                            const QDateTime& agora) const {
    if (idsProdutos.isEmpty()) return;
    QVariantList args = argumentosDoOutbox(idsProdutos);
    // The order must match the placeholders below: the ids first, then the entity, then the time.
    args << SincronizacaoDorvakEnums::texto(EnumSincronizacaoDorvakEntidade::produto) << BaseDtoTime::toIso(agora);
    traduzindoFalhaDoOutbox(idsProdutos.join(QStringLiteral(", ")), [&] {
        // The bound is inclusive: at 10:00:00.000 a row due at that instant goes, while one due at
        // 09:59:59.999 stays for the next read.
        SQFLiteHelper().getDb()->execute(
            QStringLiteral("DELETE FROM sincronizacao_dorvak WHERE id_entidade IN (%1) AND entidade = ? AND data_hora_proximo_envio >= ?")
                .arg(marcadoresDoOutbox(idsProdutos.size())),
            args);
    });
}

qint64 SincronizacaoDorvakRepositoryLocal::getUltimoIdInTransaction(DatabaseExecutor& txn) const {
    // MAX over no rows still returns one row, holding NULL. COALESCE turns it into 0, and
    // `first()` has a row to read.
    return txn.rawQuery(QStringLiteral("SELECT COALESCE(MAX(id_sincronizacao_dorvak), 0) AS ultimo_id FROM sincronizacao_dorvak"))
        .first()
        .value(QStringLiteral("ultimo_id"))
        .toLongLong();
}

// The marker must be read before the write and in the same transaction; rows above it are then the
// ones that write queued. A failure names the marker, as the ids of the rows are not known here.
void SincronizacaoDorvakRepositoryLocal::hardDeleteAposIdInTransaction(qint64 id, DatabaseExecutor& txn) const {
    traduzindoFalhaDoOutbox(QString::number(id), [&] {
        txn.execute(QStringLiteral("DELETE FROM sincronizacao_dorvak WHERE id_sincronizacao_dorvak > ?"), {id});
    });
}
