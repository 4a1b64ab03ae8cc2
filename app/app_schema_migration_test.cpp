/*
 * Drives files of old schema versions through the migration ladder and checks the data, the
 * tables, the indexes and the triggers that come out. MigrationLadderTest works on the very file
 * SQFLiteHelper opens, so a test writes an old file first and its next db() or count() runs the
 * upgrade. LadderStepTest stops a file just below one version, plants rows and runs that single
 * step, while MigracaoOskelCloudTest runs the key conversion alone on small tables written by
 * hand. Since an open connection is kept between calls, a test that swaps or edits the file calls
 * closeDb() before expecting another open.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <iostream>

#include "app/app_schema.h"
#include "app/shared/sqflite/sqflite_migracao_oskel_cloud.h"
#include "app/shared/sqflite/sqflite_hot_path_indexes.h"
#include "app/app_migration_steps.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/sqlite_schema_comparison.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/testdata/version1_database.h"

namespace {

// The leading part shared by the identifiers the key conversion makes from integers. Tests append
// the last twelve digits themselves where the number is too large for the int that ladderId()
// takes, as with 1234567890123.
const QString kLadderPrefix = QStringLiteral("00000000-0000-0000-0000-");

// Goes through the same conversion as the migration, so the expected identifiers follow it if its
// form changes. The literal form is pinned separately, by the test of the key conversion that
// spells out the prefix and the digits.
QString ladderId(int value) { return SqfliteMigracaoOskelCloud::identificadorDoInteiro(value); }

// The part of a column's declaration that the tests compare. pk is the column's place within the
// primary key counted from 1, and 0 for a column outside it; default values are not read here.
struct LadderColumn {
    QString type;
    bool notNull;
    int pk;
};

QMap<QString, LadderColumn> ladderColumns(DatabaseExecutor& db, const QString& table) {
    QMap<QString, LadderColumn> columns;
    for (const SqlRow& row : db.rawQuery(QStringLiteral("SELECT name, type, \"notnull\", pk FROM "
                                                        "pragma_table_info(?)"),
                                         {table}))
        columns.insert(row.value("name").toString(),
                       {row.value("type").toString().toUpper(), row.value("notnull").toInt() == 1,
                        row.value("pk").toInt()});
    return columns;
}

// Leaves out SQLite's own objects, such as sqlite_sequence and the automatic indexes, whose names
// start with sqlite_. The order by name lets two files be compared by joining their lists into one
// text.
QStringList ladderNames(DatabaseExecutor& db, const QString& type) {
    QStringList names;
    for (const SqlRow& row : db.rawQuery(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE "
                            "'sqlite_%' ORDER BY name"),
             {type}))
        names << row.value("name").toString();
    return names;
}

// Everything a file holds that an open must not change when it fails.
QString ladderSnapshot(const QString& path) {
    // Opens the file directly and not through SQFLiteHelper, because an open through the helper
    // would upgrade the file that is about to be described.
    auto db = SqliteDatabase::open(path);
    QString text = QString::number(db->getVersion()) + QLatin1Char('\n');
    for (const SqlRow& row : db->rawQuery(
             QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")))
        text += row.value("type").toString() + ' ' + row.value("name").toString() + ' ' +
                row.value("sql").toString() + '\n';
    // Each stored value becomes a line such as produto.codigo_produto=7, so a changed, lost or
    // added row shows up as a difference between two snapshots. No order is asked of the rows: the
    // snapshots are compared for a file expected to be untouched, which is scanned the same way
    // both times.
    for (const QString& table : ladderNames(*db, QStringLiteral("table")))
        for (const SqlRow& row : db->rawQuery(QStringLiteral("SELECT * FROM ") + table))
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                text += table + '.' + it.key() + '=' + it.value().toString() + '\n';
    db->close();
    return text;
}

// Gives DatabaseTest the application's real schema, so db() builds or upgrades exactly what the
// application would. path() is the file the helper uses: with an old file written there the next
// open is an upgrade, and with nothing there it creates a new database.
class MigrationLadderTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override { return AppSchema::application(); }
    QString path() const { return SQFLiteHelper().getPath(); }
};

// ---------------------------------------------------------------------------------------
// The whole ladder

TEST_F(MigrationLadderTest, FileAtVersionOneReachesTheCurrentSchemaWithItsData) {
    // The old file has to be in place before the first db() of the test; otherwise the helper
    // would create a new database and no step would run.
    Version1Database::write(path());
    auto db = this->db();
    EXPECT_EQ(db->getVersion(), SQFLiteHelper::kSchemaVersion);

    // Integer keys became identifier texts on both ends of every relationship.
    EXPECT_EQ(count("SELECT COUNT(*) FROM produto WHERE id_produto = ? AND codigo_produto = 7",
                    {ladderId(7)}),
              1);
    // All three lines of sale 3 must follow both of their parents. Had the keys been converted on
    // one side only, the lines would still exist but would no longer match their sale or product.
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_item WHERE id_produto = ? AND id_venda = ?",
                    {ladderId(7), ladderId(3)}),
              3);
    // The former integer key stays readable in codigo_venda, which is 3, next to the identifier
    // made from it. The device keeps its number 1 in codigo_dispositivo, while id_dispositivo
    // takes kZeroId instead of an identifier made from that number.
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda WHERE id_venda = ? AND codigo_venda = 3 AND "
                    "codigo_dispositivo = 1 AND id_dispositivo = ? AND id_cliente = ?",
                    {ladderId(3), MigrationLadder::kZeroId, ladderId(4)}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_forma_pagamento WHERE id_venda = ? AND "
                    "valor_venda = 10",
                    {ladderId(3)}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_cod_barras WHERE id_produto = ?", {ladderId(7)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sangria WHERE id_dispositivo = ?",
                    {MigrationLadder::kZeroId}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE data_hora_criado IS NULL"), 0);

    // The photo moved to its own table, the stock became an opening adjustment counting the
    // items sold and not cancelled, the main address left the customer.
    EXPECT_FALSE(ladderColumns(*db, "produto").contains("foto"));
    // The photo's row reuses the product's identifier as its own key, so both parameters are
    // ladderId(7). The main address further down does the same with the customer's identifier.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_foto WHERE id_prod_foto = ? AND id_produto = ? AND "
                    "principal = 1 AND foto = X'0102'",
                    {ladderId(7), ladderId(7)}),
              1);
    const auto ajustes = db->rawQuery("SELECT id_produto, qtd_ajuste FROM prod_ajuste_estoque");
    // An assertion that ends the test, because the next lines index the first row and would read
    // past an empty list.
    ASSERT_EQ(ajustes.size(), 1) << "deleted products get no opening adjustment";
    EXPECT_EQ(ajustes[0].value("id_produto").toString(), ladderId(7));
    EXPECT_DOUBLE_EQ(ajustes[0].value("qtd_ajuste").toDouble(), 6.75);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco WHERE id_cliente_endereco = ? AND "
                    "id_cliente = ? AND id_cidade = ? AND principal = 1 AND nome = 'Principal' AND "
                    "logradouro = 'Rua A'",
                    {ladderId(4), ladderId(4), ladderId(1)}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cliente_endereco"), 1) << "a customer without a city";
    EXPECT_FALSE(ladderColumns(*db, "cliente").contains("logradouro"));

    // Settings moved and seeded by the steps.
    EXPECT_EQ(count("SELECT ultimo_numero_nfce FROM config_nfe"), 41);
    EXPECT_FALSE(ladderColumns(*db, "config_nfe").contains("ultimo_numero_ncfe"));
    EXPECT_FALSE(ladderColumns(*db, "config_nfe").contains("cnpj_cpf_autorizado_obter_xml"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM autorizacao_obter_xml WHERE cpf_cnpj = '98765432000110'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_comprovantes WHERE habilitado_venda = 1 AND "
                    "habilitado_ticket = 0 AND habilitado_numero_atendimento = 0"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_config_default_uf"), 27);
    EXPECT_EQ(count("SELECT COUNT(*) FROM base_centralizada WHERE id_dispositivo = ?",
                    {MigrationLadder::kZeroId}),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_dispositivo"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM financeiro_config"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 0) << "refilled by the seed loader";
    EXPECT_EQ(count("SELECT COUNT(*) FROM impressora_config WHERE nome_impressora = 'Térmica' AND "
                    "tipo_comunicacao_impressora = 1"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_fiscal WHERE c_class_trib = '000001'"), 1);

    // Every SEFAZ service address stays https, one row per state, model and environment.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service"), 108);
    // Counts the different combinations of state, model and environment. The plain row count above
    // would still be 108 if one combination were there twice and another not at all; this one
    // would then drop to 107.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT uf || modelo || ambiente) FROM nfe_web_service"), 108);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service WHERE endereco_nfe_autorizacao NOT LIKE "
                    "'https://%' OR endereco_nfe_consulta NOT LIKE 'https://%' OR "
                    "endereco_nfe_recepcao_evento NOT LIKE 'https://%' OR "
                    "endereco_nfe_inutilizacao NOT LIKE 'https://%' OR proxy_api IS NOT NULL"),
              0);
    EXPECT_TRUE(logText().contains(QStringLiteral("Versão antiga: 1\nVersão nova: %1").arg(SQFLiteHelper::kSchemaVersion)));
}

TEST_F(MigrationLadderTest, MigratedFileHasTheTablesColumnsAndTriggersOfANewFile) {
    Version1Database::write(path());
    auto migrated = db();

    // The reference is built by hand in a separate file from the creators and the trigger set
    // alone. It does not pass through the helper's open, so it shows what the definitions say,
    // without anything an open adds.
    auto fresh = SqliteDatabase::open(folder().file("novo.db"));
    {
        Batch batch;
        // The loop's range is a data member of the temporary returned by application(), and
        // binding to it keeps the whole temporary alive until the loop ends. Reaching the list
        // through a function that returns a reference would not extend its life in the same way.
        for (const TableCreator& creator : AppSchema::application().tableCreators) creator(batch);
        SQFLiteHelper::habilitarTriggers(batch);
        fresh->commit(batch, /*continueOnError=*/true);
    }
    const QStringList tables = ladderNames(*fresh, "table");
    // Collects the differences that are reported without failing the test: columns present on one
    // side only, other types, other NOT NULL marks and tables found only in the migrated file.
    // What fails here is a table without columns, a key at another position or of another type,
    // and a differing trigger list. The restore tests at the end make the strict comparison with
    // SqliteSchemaComparison.
    QStringList differences;
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        const auto expected = ladderColumns(*fresh, table);
        const auto actual = ladderColumns(*migrated, table);
        // Stops at the first table the ladder did not produce, since each of its columns would
        // otherwise be listed as absent and bury the real cause.
        ASSERT_FALSE(actual.isEmpty()) << "table missing after the ladder";
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (!actual.contains(it.key())) {
                differences << table + '.' + it.key() + ": missing";
                continue;
            }
            const LadderColumn& a = actual[it.key()];
            if (a.pk != it->pk) ADD_FAILURE() << it.key().toStdString() << ": key differs";
            // A key's type is held to more than other columns' types: an identifier kept as
            // INTEGER where a new file declares TEXT would no longer hold the converted texts'
            // meaning for references, so it fails instead of only being listed.
            if (it->pk && a.type != it->type)
                ADD_FAILURE() << it.key().toStdString() << ": key type " << a.type.toStdString();
            if (a.type != it->type || a.notNull != it->notNull)
                differences << QStringLiteral("%1.%2: %3%4 instead of %5%6")
                                   .arg(table, it.key(), a.type, a.notNull ? " NOT NULL" : "",
                                        it->type, it->notNull ? " NOT NULL" : "");
        }
        for (auto it = actual.cbegin(); it != actual.cend(); ++it)
            if (!expected.contains(it.key())) differences << table + '.' + it.key() + ": extra";
    }
    for (const QString& table : ladderNames(*migrated, "table"))
        if (!tables.contains(table) && table != QLatin1String("sqlite_sequence"))
            differences << table + ": table only in the migrated file";
    // Printed on success as well, so the run's output shows how far the two ways of building a
    // file differ.
    std::cout << "Schema differences after the ladder (" << differences.size() << "):\n"
              << differences.join('\n').toStdString() << std::endl;
    // Both lists come sorted from ladderNames(), so equal texts mean the same set of trigger
    // names. Their bodies are not compared here; the tests on trigger definitions look into those.
    EXPECT_EQ(ladderNames(*migrated, "trigger").join(' ').toStdString(),
              ladderNames(*fresh, "trigger").join(' ').toStdString());
    // Audit triggers depend on a setting of the device, which the callback in
    // AppSchema::application() reads, and the sample file leads to none. A trigger with this
    // prefix would mean the upgrade turned auditing on by itself.
    for (const QString& trigger : ladderNames(*migrated, "trigger"))
        EXPECT_FALSE(trigger.startsWith(QLatin1String("auditoria_"))) << trigger.toStdString();
    fresh->close();
}

// New and migrated files alike get the hot-path indexes at open, the product's update
// checks and tax-data queue that wait for the columns they read, and the sale lines' stock
// triggers that skip a line written deleted and give back a line cancelled and deleted in one
// write.
TEST_F(MigrationLadderTest, NewAndMigratedFilesGetTheHotPathIndexesAndGuardedProductChecks) {
    for (const bool migrado : {false, true}) {
        SCOPED_TRACE(migrado ? "migrated" : "new");
        // The helper's connection has to be closed before the file is deleted, for otherwise the
        // next count() would go on reading the previous pass's database. On the first pass there
        // is nothing to write back, and the first count() creates the new file.
        SQFLiteHelper::closeDb();
        QFile::remove(path());
        if (migrado) Version1Database::write(path());
        for (const SqfliteHotPathIndexes::Index& index : SqfliteHotPathIndexes::all()) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ? AND tbl_name = ?",
                            {index.name, index.table}),
                      1)
                << index.name.toStdString();
            // An index of the same name over other columns (or expressions) would serve none of its
            // reads.
            const QString definicao =
                db()->rawQuery("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", {index.name})
                    .value(0)
                    .value("sql")
                    .toString();
            // SQLite keeps the CREATE INDEX statement as it was written, and the check looks for
            // the column list between parentheses in that text. The order and the spacing of
            // index.columns therefore matter: the same columns in another order make a different
            // index and are rejected.
            EXPECT_TRUE(definicao.contains(QLatin1Char('(') + index.columns + QLatin1Char(')')))
                << index.name.toStdString() << ": " << definicao.toStdString();
        }
        // A trigger with UPDATE OF fires only when the statement's SET list names one of its
        // columns. Without that clause these four would run on each change of a product, including
        // the stock updates that other triggers make.
        for (const char* trigger : {"produto_update_validate", "produto_codigo_duplicado_update_validate",
                                    "codigo_produto_balanca_etiquetadora_update_validate", "dorvak_produto_update"})
            EXPECT_TRUE(db()->rawQuery("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?", {trigger})
                            .value(0)
                            .value("sql")
                            .toString()
                            .contains("UPDATE OF"))
                << trigger;
        // Reads a trigger's stored definition. For a name that doesn't exist, value(0) gives an
        // empty row and the result is an empty text, so the expectation fails in an orderly way
        // instead of the test crashing.
        const auto gatilho = [&](const char* nome) {
            return db()->rawQuery("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?", {nome})
                .value(0)
                .value("sql")
                .toString();
        };
        EXPECT_TRUE(gatilho("update_estoque_venda_item_insert").contains("new.data_hora_deletado IS NULL"));
        // The condition looks at the line before the write. A line that goes from cancelado 0 to 1
        // and is deleted in the same UPDATE still has old.cancelado = 0, so its goods come back; a
        // line cancelled earlier has 1 there and is not given back twice.
        EXPECT_TRUE(gatilho("update_estoque_venda_item_delete").contains("old.cancelado = 0"));
    }
}

// A sale's lines have one index by their sale, with their entry time: a new file never gets the
// index of the sale alone and a file of the version before its removal loses it, and the look-ups by
// sale alone (a sale's lines read, its soft delete) still go through an index.
TEST_F(MigrationLadderTest, TheLinesOfASaleAreFoundThroughTheOneIndexOfTheirSale) {
    for (const bool migrado : {false, true}) {
        SCOPED_TRACE(migrado ? "migrated" : "new");
        SQFLiteHelper::closeDb();
        QFile::remove(path());
        if (migrado) {
            Version1Database::write(path());
            // Stops the ladder at 149, where the index by sale alone still exists, so the open
            // that follows has something to remove.
            Version1Database::migrateTo(path(), 149);
            auto plain = SqliteDatabase::open(path());
            // Proves the starting point. If the index were already absent at 149, the count of
            // zero after the open would say nothing about the step that drops it.
            ASSERT_EQ(plain->rawQuery("SELECT 1 FROM sqlite_master WHERE name = 'idx_venda_item_id_venda'").size(), 1);
            plain->close();
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'idx_venda_item_id_venda'"), 0);
        // The values bound here need not match any row. EXPLAIN QUERY PLAN only describes how a
        // statement would run, so even the UPDATE changes nothing.
        const std::pair<const char*, QVariantList> consultas[] = {
            {"SELECT * FROM venda_item WHERE id_venda = ?", {"v"}},
            {"UPDATE venda_item SET data_hora_deletado = ? WHERE id_venda = ?", {"2026-12-01T09:00:00.000", "v"}}};
        for (const auto& [consulta, argumentos] : consultas) {
            QStringList plano;
            for (const SqlRow& passo : db()->rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(consulta), argumentos))
                plano << passo.value("detail").toString();
            // The plan must name the index together with id_venda=? as its search term, which
            // shows that the sale, the leading column, narrows the read. A scan through the index
            // in its order would mention the index without that term.
            EXPECT_TRUE(plano.join('\n').contains("INDEX idx_venda_item_id_venda_data_hora_criado (id_venda=?)"))
                << consulta << ": " << plano.join('\n').toStdString();
        }
    }
}

// A stock count's lines are found through their count: a new file and a file of the version
// before the index (which the ladder leaves without it) both read a count's lines, newest first,
// off the index, with no walk through every count's lines and no sort.
TEST_F(MigrationLadderTest, TheLinesOfAStockCountAreFoundThroughTheirCount) {
    for (const bool migrado : {false, true}) {
        SCOPED_TRACE(migrado ? "migrated" : "new");
        SQFLiteHelper::closeDb();
        QFile::remove(path());
        if (migrado) {
            Version1Database::write(path());
            // Version1Database::migrateTo() runs the ladder without the rest of an open through
            // SQFLiteHelper. The file is thus already at the current version, and the index can
            // only come from what the open itself does afterwards.
            Version1Database::migrateTo(path(), SQFLiteHelper::kSchemaVersion);
            auto plain = SqliteDatabase::open(path());
            // The condition on sql leaves out the indexes SQLite makes by itself for keys and
            // unique columns, which have no statement of their own. Only indexes created by a
            // CREATE INDEX count as already being there.
            ASSERT_TRUE(plain->rawQuery("SELECT 1 FROM sqlite_master WHERE tbl_name = 'balanco_estoque_item' AND type = 'index' "
                                        "AND sql IS NOT NULL")
                            .isEmpty());
            plain->close();
        }
        QStringList plano;
        for (const SqlRow& passo : db()->rawQuery("EXPLAIN QUERY PLAN SELECT * FROM balanco_estoque_item WHERE id_balanco_estoque = ? "
                                                  "ORDER BY data_hora_criado DESC",
                                                  {"b"}))
            plano << passo.value("detail").toString();
        // The whole plan is compared, not a part of it. If the rows had to be sorted, SQLite would
        // add a second step for the ORDER BY, so a single SEARCH line shows that the index also
        // delivers the lines by time.
        EXPECT_EQ(plano.join('\n').toStdString(),
                  "SEARCH balanco_estoque_item USING INDEX idx_balanco_estoque_item_id_balanco_estoque_data_hora_criado "
                  "(id_balanco_estoque=?)");
    }
}

// The cards of the tables screen and the delivery board read through their index by name: a file
// that lost it (a copy made by hand, a tool that dropped it) gets it back at the next open
// instead of leaving the screen unable to read.
TEST_F(MigrationLadderTest, AFileThatLostAnIndexReadByNameGetsItBackAtOpen) {
    // INDEXED BY makes SQLite refuse the statement when the index doesn't exist or can't serve it,
    // instead of falling back to another way of reading. That is why losing one of these two stops
    // a screen, while losing another index would only slow it down.
    const struct {
        const char* indice;
        const char* leitura;
    } casos[] = {
        {"idx_venda_aberta", "SELECT id_venda FROM venda INDEXED BY idx_venda_aberta WHERE data_hora_finalizada IS NULL"},
        {"idx_venda_quadro_delivery",
         "SELECT id_venda FROM venda INDEXED BY idx_venda_quadro_delivery WHERE tipo_venda = 2 AND data_hora_deletado IS NULL"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.indice);
        // The first db() of the test creates the database with all its indexes; one is then
        // dropped behind the helper's back. The file stays at the current version, so no ladder
        // step can bring the index back at the next open.
        db()->execute(QStringLiteral("DROP INDEX %1").arg(QLatin1String(caso.indice)));
        SQFLiteHelper::closeDb();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'")
                            .arg(QLatin1String(caso.indice))),
                  1);
        // Goes beyond the count above: the statement is accepted only if the recreated index has a
        // definition that can serve this very WHERE clause.
        EXPECT_NO_THROW(db()->rawQuery(QString::fromLatin1(caso.leitura)));
    }
}

// SQLite's names ignore case: a file holding an index under another case (made by another tool)
// has it already, so the open neither shows the update sign for it at every start nor makes it
// again.
TEST_F(MigrationLadderTest, AnIndexUnderAnotherCaseIsTheOneTheOpenMakes) {
    db()->execute("DROP INDEX idx_venda_aberta");
    // The same index name in another case, made after the application's own was dropped. For
    // SQLite the two spellings are one name, so a comparison in the application that minds the
    // case would find the index lacking at each open.
    db()->execute("CREATE INDEX IDX_Venda_Aberta ON venda (data_hora_finalizada, data_hora_deletado, id_venda)");
    SQFLiteHelper::closeDb();
    bool avisou = false;
    // The callback is how getDb() announces that the open has upgrade work to show. With only the
    // spelling of a name different there is no work, so the flag has to stay false.
    SQFLiteHelper().getDb([&avisou] { avisou = true; });
    EXPECT_FALSE(avisou);
    // LIKE ignores the case of ASCII letters, so this counts the index under either spelling,
    // where a comparison with = would see only one of them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_venda_aberta'"), 1);
}

TEST_F(MigrationLadderTest, FailingStepLeavesTheFileAsItWasDespiteMidwayCommits) {
    // Without cancelado the opening adjustment of the step after the key migration fails.
    QStringList tables = Version1Database::tables();
    // Takes the column out of the CREATE TABLE text by matching it literally, line break and
    // indentation included. If the sample's text is laid out differently, nothing is replaced, the
    // migration succeeds and the test fails at EXPECT_THROW.
    for (QString& sql : tables) sql.replace(",\n  cancelado INTEGER NOT NULL DEFAULT 0", "");
    {
        auto plain = SqliteDatabase::open(path());
        for (const QString& sql : tables) plain->execute(sql);
        for (QString sql : Version1Database::rows()) {
            // The rows have to lose the same column as the table. Both the name at the end of the
            // column list and the last value of each line go, so (11, 3, 7, 1.25, 0) becomes (11,
            // 3, 7, 1.25); otherwise the INSERT would name a column that isn't there. Statements
            // without these texts pass unchanged.
            sql.replace(", cancelado) VALUES", ") VALUES").replace(", 0), (11, 3, 7, 1.25, 0), (12, 3, 7, 9, 1)", "), (11, 3, 7, 1.25), (12, 3, 7, 9)");
            plain->execute(sql);
        }
        // An upgrade removes triggers the application doesn't define. This one is therefore a
        // witness: it must still be in the file after the failure, which shows that dropped
        // triggers are back too, not only rows and tables.
        plain->execute("CREATE TRIGGER marca AFTER INSERT ON sangria BEGIN SELECT 1; END");
        // A file built statement by statement starts at version 0, so the version is set by hand
        // to let the open take it for a file at version one.
        plain->setVersion(1);
        plain->close();
    }
    const QString before = ladderSnapshot(path());
    EXPECT_THROW(db(), DatabaseException);
    // Lets go of whatever the failed open may still hold before the file is read again through a
    // separate connection.
    SQFLiteHelper::closeDb();
    // Compares the version, all definitions and all rows at once. The steps commit along the way,
    // so a plain rollback of the last transaction would not be enough to make the two texts equal.
    EXPECT_EQ(ladderSnapshot(path()), before);
}

// The return-to-supplier table of an older file may carry a device column; step 136
// re-creates the table without it, and the later drop of that column must not fail.
TEST_F(MigrationLadderTest, OlderReturnToSupplierTableWithDeviceColumnMigrates) {
    // The second argument adds statements to the version-one file, here a table that a later step
    // also makes. It has only two columns, so finding id_operador at the end shows that the table
    // really was made again and not just kept.
    Version1Database::write(path(), {"CREATE TABLE devolucao_fornecedor (id_devolucao_fornecedor "
                                     "TEXT PRIMARY KEY NOT NULL, id_dispositivo TEXT)"});
    EXPECT_EQ(db()->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_FALSE(ladderColumns(*db(), "devolucao_fornecedor").contains("id_dispositivo"));
    EXPECT_TRUE(ladderColumns(*db(), "devolucao_fornecedor").contains("id_operador"));
}

TEST_F(MigrationLadderTest, DeviceColumnOfAReturnAtVersion137IsDroppedWithItsIndex) {
    Version1Database::write(path());
    // Version 137 is past step 136, which makes the table without the device column. The column is
    // then added by hand, so that only the later step that drops it is left to deal with it.
    Version1Database::migrateTo(path(), 137);
    {
        auto plain = SqliteDatabase::open(path());
        plain->execute("ALTER TABLE devolucao_fornecedor ADD COLUMN id_dispositivo TEXT");
        // SQLite refuses to drop a column that an index uses. The step therefore has to remove
        // this index first, and without it in the sample that order would not be tested.
        plain->execute("CREATE INDEX idx_devolucao_dispositivo ON devolucao_fornecedor (id_dispositivo)");
        plain->execute("INSERT INTO devolucao_fornecedor (id_devolucao_fornecedor, id_dispositivo) "
                       "VALUES ('d1', 'x')");
        plain->close();
    }
    EXPECT_EQ(db()->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_FALSE(ladderColumns(*db(), "devolucao_fornecedor").contains("id_dispositivo"));
    // The row must outlive the removal of its column; a step that emptied or replaced the table
    // would pass the two checks above and fail here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM devolucao_fornecedor WHERE id_devolucao_fornecedor = 'd1'"), 1);
}

TEST_F(MigrationLadderTest, FileAtVersion143RunsOnlyTheStepsAboveItAndTheCommonWork) {
    Version1Database::write(path());
    Version1Database::migrateTo(path(), 143);
    {
        auto plain = SqliteDatabase::open(path());
        // A row for a step above 143 to clear. It shows that the step ran on this file, since the
        // table could also be empty simply because nothing had filled it.
        plain->execute("INSERT INTO ncm_config (id_ncm_config, codigo_ncm, excecao, sigla_estado) "
                       "VALUES ('n1', '22021000', '', 'SP')");
        // A trigger the application doesn't know. Its disappearance shows the common work of an
        // upgrade, which replaces the trigger set whatever version the file comes from.
        plain->execute("CREATE TRIGGER antiga AFTER INSERT ON sangria BEGIN SELECT 1; END");
        plain->close();
    }
    auto db = this->db();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 0);
    EXPECT_FALSE(ladderNames(*db, "trigger").contains("antiga"));
    EXPECT_TRUE(ladderColumns(*db, "config_conta_digital").contains("tipo_titular"));
    EXPECT_TRUE(ladderNames(*db, "index").contains("idx_cliente_cpf_sem_mascara"));
    EXPECT_TRUE(ladderNames(*db, "index").contains("idx_cliente_cnpj_sem_mascara"));
    // The log tells the starting version, so it also shows that the ladder began at 143 and did
    // not go through the earlier steps again.
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("da versão 143 para a versão %1").arg(SQFLiteHelper::kSchemaVersion)));
    EXPECT_TRUE(log.contains("Commit final da atualização do banco de dados"));
    EXPECT_TRUE(log.contains(QStringLiteral("Versão antiga: 143\nVersão nova: %1").arg(SQFLiteHelper::kSchemaVersion)));
}

// A shop's file made before a trigger changed keeps the old one until an upgrade recreates it:
// without one, a device in a centralised base whose feed brings a cashier before the
// administrator stays stuck on that entry, a sale is checked against every register session
// the device ever had instead of its newest, every stock movement runs the label-scale
// code's generation, a deleted product keeps the photos added to it, and a sale brought back
// after its deletion revives lines removed before it and leaves its goods in stock.
TEST_F(MigrationLadderTest, AFileAtAnOlderVersionGetsTheTriggersOfTheRunningVersion) {
    struct Caso {
        const char* nome;
        int versao;
        QStringList gatilhos;  // as files made at that version hold them
        QStringList novos;  // the running version's triggers it is replaced by
        QString regra;  // what each of them holds
    };
    // One template for two triggers: %1 takes the trigger's name and %2 the event, INSERT or
    // UPDATE. It looks for any session without a closing time, which is the older rule that the
    // running version's text must replace.
    const QString caixaFechadoAntigo = QStringLiteral(
        "CREATE TRIGGER %1 BEFORE %2 ON venda "
        "WHEN new.data_hora_finalizada IS NOT NULL "
        "AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0) "
        "BEGIN SELECT RAISE(ABORT, 'Não é possível realizar esta operação com o caixa fechado.') "
        "WHERE NOT EXISTS (SELECT 1 FROM fechamento_caixa WHERE id_dispositivo = new.id_dispositivo "
        "AND data_fechamento IS NULL); END");
    // Template for the older cascades, with the trigger's name as %1 and the child table as %2.
    // The UPDATE has no condition on the child's own deletion time, so it overwrites the time of a
    // line that had been removed earlier.
    const QString cascataAntiga = QStringLiteral(
        "CREATE TRIGGER %1 AFTER UPDATE ON venda "
        "WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL "
        "BEGIN UPDATE %2 SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda; END");
    // Each case plants the older triggers in a file at versao and then looks for regra, a piece of
    // text found in the newer definition and not in the planted one. The last case plants nothing,
    // because its trigger has no earlier form; there the test is that the upgrade creates it at
    // all.
    const Caso casos[] = {
        {"the operator rule",
         145,
         {QStringLiteral("CREATE TRIGGER operador_insert_validate BEFORE INSERT ON operador "
                         "WHEN new.data_hora_deletado IS NULL "
                         "AND NOT EXISTS (SELECT 1 FROM operador WHERE data_hora_deletado IS NULL AND funcao = 0) "
                         "AND new.funcao <> 0 "
                         "BEGIN SELECT RAISE(ABORT, 'O primeiro usuário deve ser administrador.'); END")},
         {QStringLiteral("operador_insert_validate")},
         QStringLiteral("NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)")},
        {"the register checks of a finished sale",
         148,
         {caixaFechadoAntigo.arg(QStringLiteral("venda_caixa_fechado_insert"), QStringLiteral("INSERT")),
          caixaFechadoAntigo.arg(QStringLiteral("venda_caixa_fechado_update"), QStringLiteral("UPDATE"))},
         {QStringLiteral("venda_caixa_fechado_insert"), QStringLiteral("venda_caixa_fechado_update")},
         VendaRepositoryLocal::caixaDoDispositivoFechado(QStringLiteral("new.id_dispositivo"))},
        {"the label-scale code's generation on a change",
         150,
         {QStringLiteral("CREATE TRIGGER gerar_codigo_produto_balanca_etiquetadora_automatico_update AFTER UPDATE ON produto "
                         "WHEN new.codigo_produto_balanca_etiquetadora_habilitado = 1 "
                         "AND new.codigo_produto_balanca_etiquetadora IS NULL "
                         "BEGIN UPDATE produto SET codigo_produto_balanca_etiquetadora = 1 WHERE id_produto = new.id_produto; END")},
         {QStringLiteral("gerar_codigo_produto_balanca_etiquetadora_automatico_update")},
         QStringLiteral("AFTER UPDATE OF codigo_produto_balanca_etiquetadora, codigo_produto_balanca_etiquetadora_habilitado ON produto")},
        {"the photos of a deleted product",
         151,
         {QStringLiteral("CREATE TRIGGER prod_foto_delete AFTER UPDATE OF data_hora_deletado ON produto "
                         "WHEN new.data_hora_deletado IS NOT NULL "
                         "BEGIN UPDATE prod_foto SET data_hora_deletado = datetime('now', 'localtime'), foto = NULL "
                         "WHERE id_prod_foto = new.id_produto AND data_hora_deletado IS NULL; END")},
         {QStringLiteral("prod_foto_delete")},
         QStringLiteral("WHERE id_produto = new.id_produto")},
        {"a deleted sale's children removed before it keep their time",
         154,
         {cascataAntiga.arg(QStringLiteral("venda_deleta_itens"), QStringLiteral("venda_item")),
          cascataAntiga.arg(QStringLiteral("venda_deleta_formas_pagamento"), QStringLiteral("venda_forma_pagamento")),
          cascataAntiga.arg(QStringLiteral("venda_deleta_recebimentos"), QStringLiteral("recebimento_pagamento"))},
         {QStringLiteral("venda_deleta_itens"), QStringLiteral("venda_deleta_formas_pagamento"),
          QStringLiteral("venda_deleta_recebimentos")},
         QStringLiteral("AND data_hora_deletado IS NULL;")},
        {"a restored sale's line taking its goods out again",
         154,
         {},
         {QStringLiteral("update_estoque_venda_item_restaurado")},
         QStringLiteral("old.data_hora_deletado IS NOT NULL")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        SQFLiteHelper::closeDb();
        QFile::remove(path());
        Version1Database::write(path());
        Version1Database::migrateTo(path(), caso.versao);
        {
            auto plain = SqliteDatabase::open(path());
            // Plain CREATE TRIGGER fails on a name already taken, so this relies on migrateTo()
            // leaving the file without these triggers. What the file holds afterwards is exactly
            // the older text.
            for (const QString& gatilho : caso.gatilhos) plain->execute(gatilho);
            plain->close();
        }
        auto db = this->db();
        EXPECT_EQ(db->getVersion(), SQFLiteHelper::kSchemaVersion);
        for (const QString& nome : caso.novos) {
            const QString definicao = db->rawQuery("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?",
                                                   {nome})
                                          .value(0)
                                          .value("sql")
                                          .toString();
            // Looks for the text literally, spaces included. A trigger that was not created gives
            // an empty definition and fails as well, and the whole definition is printed to show
            // which form was found.
            EXPECT_TRUE(definicao.contains(caso.regra)) << definicao.toStdString();
        }
    }
}

// A shop's file made before a return to a supplier moved the stock its entry put in keeps the
// old triggers, which take out one unit per box: the open that upgrades it takes the twelve units
// a box entered as twelve stands for, and gives them back when the line is removed.
TEST_F(MigrationLadderTest, AReturnOfABoxFromAnOlderFileMovesTheUnitsItsEntryPutIn) {
    // SQL for the number of decimals a stock is rounded to, with %1 standing for new or old. It is
    // the larger of the unit's own decimals and 2 for a product used in a composition. The product
    // below has a unit with 0 decimals and belongs to no composition, so its stock is rounded to
    // whole units.
    const QString casas = QStringLiteral(
        "MAX(IFNULL((SELECT u.numero_casas_decimais FROM prod_unidade u JOIN produto p ON p.id_prod_unidade = u.id_prod_unidade "
        "WHERE p.id_produto = %1.id_produto), 0), CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = "
        "%1.id_produto) THEN 2 ELSE 0 END)");
    // The three older triggers, for a line added, removed and changed. All of them move quantidade
    // as it stands, without asking the entry's line how many units a box holds. The removal rounds
    // by old, since it puts back what the line had taken.
    const QStringList antigos{
        QStringLiteral("CREATE TRIGGER devolucao_fornecedor_item_update_estoque_insert AFTER INSERT ON devolucao_fornecedor_item "
                       "WHEN new.data_hora_deletado IS NULL AND EXISTS (SELECT 1 FROM devolucao_fornecedor "
                       "WHERE id_devolucao_fornecedor = new.id_devolucao_fornecedor AND data_hora_deletado IS NULL) "
                       "BEGIN UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - new.quantidade, %1) "
                       "WHERE id_produto = new.id_produto; END")
            .arg(casas.arg(QStringLiteral("new"))),
        QStringLiteral("CREATE TRIGGER devolucao_fornecedor_item_update_estoque_delete AFTER UPDATE ON devolucao_fornecedor_item "
                       "WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL "
                       "BEGIN UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + old.quantidade, %1) "
                       "WHERE id_produto = old.id_produto; END")
            .arg(casas.arg(QStringLiteral("old"))),
        QStringLiteral("CREATE TRIGGER devolucao_fornecedor_item_update_estoque_update AFTER UPDATE ON devolucao_fornecedor_item "
                       "WHEN new.data_hora_deletado IS NULL AND new.quantidade <> old.quantidade AND old.data_hora_deletado IS NULL "
                       "BEGIN UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - (new.quantidade - old.quantidade), %1) "
                       "WHERE id_produto = new.id_produto; END")
            .arg(casas.arg(QStringLiteral("new")))};
    SQFLiteHelper::closeDb();
    QFile::remove(path());
    Version1Database::write(path());
    Version1Database::migrateTo(path(), 153);
    {
        auto plain = SqliteDatabase::open(path());
        // The parents come before the rows that refer to them, down to the entry of 12 units and
        // an empty return. The product's stock is written directly as 20, and that is the figure
        // the expectations below count from.
        for (const QString& sql : QStringList{
                 "INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('un', 'UN', 0)",
                 "INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g', 'Bebidas')",
                 "INSERT INTO prod_subgrupo (id_prod_subgrupo, descricao, id_prod_grupo) VALUES ('s', 'Sucos', 'g')",
                 "INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, id_prod_grupo, "
                 "origem_mercadoria, codigo_produto, qtd_estoque) VALUES ('p', 'Suco de uva', 'un', 's', 'g', 0, 1, 20)",
                 "INSERT INTO entrada (id_entrada, tipo_entrada, data_hora) VALUES ('e', 0, '2026-03-02T09:00:00.000')",
                 "INSERT INTO entrada_item (id_entrada_item, quantidade, preco_custo, preco_custo_total, id_produto, id_entrada) "
                 "VALUES ('ei', 12, 2, 24, 'p', 'e')",
                 "INSERT INTO devolucao_fornecedor (id_devolucao_fornecedor) VALUES ('d')"})
            plain->execute(sql);
        // Planted after the rows and only on the table of returned items, which is still empty, so
        // none of them has run when the upgrade opens the file.
        for (const QString& gatilho : antigos) plain->execute(gatilho);
        plain->close();
    }
    auto db = this->db();
    const auto estoque = [&db] {
        return db->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = 'p'").value(0).value("qtd_estoque").toDouble();
    };
    // One box of the invoice, as its entry's line read it.
    db->execute("INSERT INTO devolucao_fornecedor_item (id_devolucao_fornecedor_item, quantidade, q_trib_original, unidade, "
                "preco_unitario, id_entrada_item, origem_mercadoria, id_produto, id_devolucao_fornecedor) "
                "VALUES ('di', 1, 1, 'CX', 24, 'ei', 0, 'p', 'd')");
    // One box stands for the 12 units its entry's line put in, so 20 - 12 = 8. The older trigger
    // would have taken out just the 1 in quantidade and left 19.
    EXPECT_EQ(estoque(), 8);
    db->execute("UPDATE devolucao_fornecedor_item SET data_hora_deletado = '2026-03-05T14:07:09.000' "
                "WHERE id_devolucao_fornecedor_item = 'di'");
    // Marking the line as deleted gives back the same 12 units, 8 + 12 = 20. With the older
    // trigger still there it would return only 1 and end at 9.
    EXPECT_EQ(estoque(), 20);
}

// ---------------------------------------------------------------------------------------
// Steps that transform data, each from the version just below it

class LadderStepTest : public WorkingFolderTest {
protected:
    QString path() const { return folder().file("ladder.db"); }

    // A file at `version - 1` with the statements applied, then migrated through `version`.
    std::shared_ptr<SqliteDatabase> runStep(int version, const QStringList& before) {
        // Makes each call independent, so a test can run the same step several times with other
        // data. A test that does so closes the connection it got before, since the file is deleted
        // here.
        QFile::remove(path());
        Version1Database::write(path());
        // The statements of the test run against the schema as it was just below the step. They
        // have to use the tables and columns of that version, which may be gone or renamed later.
        Version1Database::migrateTo(path(), version - 1);
        auto plain = SqliteDatabase::open(path());
        for (const QString& sql : before) plain->execute(sql);
        // Closed before migrateTo() works on the same file, so that no second connection holds it
        // during the step.
        plain->close();
        Version1Database::migrateTo(path(), version);
        return SqliteDatabase::open(path());
    }
};

TEST_F(LadderStepTest, LastImportedOrderIsTheLargestOrderNumber) {
    struct Case {
        QStringList ids;
        qint64 expected;
    };
    // The second case tells numbers from text: compared as text, 9 is larger than 17, and the step
    // would store 9. The last one has no imported order at all, where a bare MAX would give null
    // and 0 is expected.
    for (const Case& c : {Case{{"17", "23"}, 23}, Case{{"9", "17"}, 17}, Case{{}, 0}}) {
        SCOPED_TRACE(c.ids.join(',').toStdString());
        QStringList before = {"INSERT INTO config_catalogo (id_config_catalogo, cor_primaria, "
                              "cor_secundaria) VALUES ('c', '#000', '#fff')"};
        // The order number is used for both the sale's key and delivery_catalogo_online_id, as a
        // single arg() fills each %1 in the text. The key differs per order, so two orders never
        // collide.
        for (const QString& order : c.ids)
            before << QStringLiteral("INSERT INTO venda (id_venda, codigo_venda, codigo_dispositivo, "
                                     "id_dispositivo, valor_total_bruto_itens, "
                                     "valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                                     "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                                     "informado_desconto_percentual_ou_reais, valor_total_liquido, "
                                     "valor_total_liquido_recebimentos, valor_total, valor_pago, "
                                     "valor_troco, delivery_catalogo_online_id) VALUES ('v%1', 1, 1, "
                                     "'d', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '%1')")
                          .arg(order);
        auto db = runStep(44, before);
        EXPECT_EQ(db->rawQuery("SELECT ultimo_id_pedido_importado FROM config_catalogo")
                      .first()
                      .first()
                      .toLongLong(),
                  c.expected);
    }
}

// Days are read by comparing texts, so the form decides the result. A space sorts before the
// letter T, which puts 2026-03-05 14:07:09 below 2026-03-05T00:00:00.000 and would leave that sale
// out of its own day.
TEST_F(LadderStepTest, EveryStoredTimeTakesTheOneFormTheDaysReadsCompare) {
    struct Caso {
        const char* antes;
        const char* depois;
    };
    // A date alone becomes midnight, a space becomes T and absent milliseconds become .000, while
    // 250 milliseconds are kept. A text that is no date stays as it is: ontem sorts after the
    // digits, so the day's count at the end finds five of the six sales.
    const Caso casos[] = {
        {"2026-03-05", "2026-03-05T00:00:00.000"},
        {"2026-03-05 14:07:09", "2026-03-05T14:07:09.000"},
        {"2026-03-05 14:07:09.250", "2026-03-05T14:07:09.250"},
        {"2026-03-05T14:07:09", "2026-03-05T14:07:09.000"},
        {"2026-03-05T14:07:09.250", "2026-03-05T14:07:09.250"},
        {"ontem", "ontem"},
    };
    QStringList before;
    int n = 0;
    for (const Caso& caso : casos)
        before << QStringLiteral("INSERT INTO venda (id_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                                 "valor_total_bruto_itens, valor_total_complementos_itens, "
                                 "valor_total_desconto_reais_itens, valor_total_liquido_itens, desconto_percentual, "
                                 "desconto_reais, informado_desconto_percentual_ou_reais, valor_total_liquido, "
                                 "valor_total_liquido_recebimentos, valor_total, valor_pago, valor_troco, "
                                 "data_hora_criado, data_hora_finalizada) VALUES ('v%1', %1, 1, 'd', 0, 0, 0, 0, 0, "
                                 "0, 0, 0, 0, 0, 0, 0, '%2', '%2')")
                      .arg(++n)
                      .arg(QLatin1String(caso.antes));
    auto db = runStep(152, before);
    // Starts the numbering again, so that v1 is looked up for the first case, v2 for the second
    // and so on, just as they were inserted.
    n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.antes);
        const SqlRow row = db->rawQuery(QStringLiteral("SELECT data_hora_criado, data_hora_finalizada FROM venda "
                                                       "WHERE id_venda = 'v%1'")
                                            .arg(++n))
                               .first();
        EXPECT_EQ(row.value(QStringLiteral("data_hora_criado")).toString(), QLatin1String(caso.depois));
        EXPECT_EQ(row.value(QStringLiteral("data_hora_finalizada")).toString(), QLatin1String(caso.depois));
    }
    // The day's read takes every sale of that day.
    EXPECT_EQ(db->rawQuery("SELECT COUNT(*) FROM venda WHERE data_hora_criado >= '2026-03-05T00:00:00.000' AND "
                           "data_hora_criado < '2026-03-06T00:00:00.000'")
                  .first()
                  .first()
                  .toInt(),
              5);
}

// A file at 152 holds the audit table with SQLite's own "yyyy-MM-dd HH:mm:ss" as its default and
// the times the triggers wrote in that form: the audit table takes the one form as its default,
// keeping its rows, and those times are rewritten.
TEST_F(LadderStepTest, TheAuditDefaultAndTheTimesTriggersWroteTakeTheOneForm) {
    // A GLOB pattern for the one form, digit by digit, with the T and three digits of
    // milliseconds. The time itself can't be foreseen because the default takes the current one,
    // so only its shape is checked.
    const QString umaForma = QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9].[0-9][0-9][0-9]");
    // Puts the table back with its older default. The row with key 7 leaves data_hora out, so it
    // receives SQLite's own form at the moment of the insert, and the sincronizacao row has that
    // form written out.
    auto db = runStep(153, {"DROP TABLE auditoria",
                            "CREATE TABLE auditoria (\n"
                            "  id_auditoria INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,\n"
                            "  data_hora TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),\n"
                            "  tabela TEXT NOT NULL,\n"
                            "  operacao TEXT NOT NULL,\n"
                            "  id_registro TEXT,\n"
                            "  id_operador TEXT,\n"
                            "  dados_anteriores TEXT,\n"
                            "  dados_novos TEXT\n"
                            ");",
                            "INSERT INTO auditoria (id_auditoria, tabela, operacao, id_registro, id_operador, dados_novos) "
                            "VALUES (7, 'produto', 'UPDATE', 'p1', 'o1', '{\"descricao\":\"Café\"}')",
                            "INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao, data_hora) "
                            "VALUES ('sangria', 's1', 'insert', '2026-03-05 14:07:09')"});
    // Reads the row by its key, so the checks that follow also show that the rebuilt table kept 7
    // and did not number its rows anew.
    const SqlRow antiga =
        db->rawQuery("SELECT *, data_hora GLOB ? AS forma FROM auditoria WHERE id_auditoria = 7", {umaForma}).value(0);
    EXPECT_EQ(antiga.value("forma").toInt(), 1) << antiga.value("data_hora").toString().toStdString();
    EXPECT_EQ(antiga.value("id_registro").toString(), QStringLiteral("p1"));
    EXPECT_EQ(antiga.value("id_operador").toString(), QStringLiteral("o1"));
    EXPECT_EQ(antiga.value("dados_novos").toString(), QStringLiteral("{\"descricao\":\"Café\"}"));
    EXPECT_EQ(db->rawQuery("SELECT data_hora FROM sincronizacao WHERE id_entidade = 's1'").value(0).value("data_hora").toString(),
              QStringLiteral("2026-03-05T14:07:09.000"));

    // Leaves data_hora out again, this time after the step, so the value comes from the table's
    // new default and not from the rewriting of stored times.
    db->execute("INSERT INTO auditoria (tabela, operacao) VALUES ('produto', 'DELETE')");
    const SqlRow nova = db->rawQuery("SELECT id_auditoria, data_hora GLOB ? AS forma FROM auditoria WHERE operacao = 'DELETE'",
                                     {umaForma})
                            .value(0);
    EXPECT_EQ(nova.value("forma").toInt(), 1);
    // Numbering has to go on after the rows that were kept. Starting again at 1 would give later
    // audit entries smaller keys than older ones.
    EXPECT_GT(nova.value("id_auditoria").toInt(), 7);
}

TEST(TimeZoneSuffixTest, CarriesSignHoursAndMinutes) {
    const QDate day(2024, 5, 1);
    struct Case {
        int offsetSeconds;
        const char* expected;
    };
    // The sign belongs to the whole offset, so hours and minutes have to be worked out from its
    // absolute size: -(9 * 3600 + 1800) is -34200 seconds and gives -09:30. Zero takes a plus, and
    // 45900 seconds give +12:45, which shows that the minutes are not limited to half hours.
    for (const Case& c : {Case{-3 * 3600, "-03:00"}, Case{0, "+00:00"}, Case{5 * 3600 + 1800, "+05:30"},
                          Case{-(9 * 3600 + 1800), "-09:30"}, Case{12 * 3600 + 2700, "+12:45"}}) {
        // Builds the time with a fixed offset, so the result doesn't depend on the zone of the
        // computer that runs the test.
        const QDateTime time(day, QTime(13, 0), Qt::OffsetFromUTC, c.offsetSeconds);
        EXPECT_EQ(MigrationLadder::timeZoneSuffix(time), QString::fromLatin1(c.expected));
    }
}

TEST_F(LadderStepTest, OpeningHoursGetThisComputersZone) {
    auto db = runStep(54, {"INSERT INTO config_catalogo (id_config_catalogo, cor_primaria, cor_secundaria) "
                           "VALUES ('c', '#000', '#fff')",
                           "INSERT INTO config_catalogo_horario_atendimento "
                           "(id_config_catalogo_horario_atendimento, id_config_catalogo, dia_da_semana, "
                           "inicio, fim) VALUES ('h1', 'c', 1, '08:00', '18:00'), ('h2', 'c', 2, NULL, NULL)"});
    // The step uses the zone of the computer it runs on, so the expected suffix is worked out the
    // same way at run time. A literal such as -03:00 would pass only in some places.
    const QString suffix = MigrationLadder::timeZoneSuffix(QDateTime::currentDateTime());
    // The order is by the first column, inicio, downwards. SQLite takes null as smaller than any
    // value, so the day with hours is rows[0] and the day without them is rows[1].
    const auto rows = db->rawQuery("SELECT inicio, fim FROM config_catalogo_horario_atendimento ORDER BY 1 DESC");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("inicio").toString(), "08:00" + suffix);
    EXPECT_EQ(rows[0].value("fim").toString(), "18:00" + suffix);
    // A day without hours keeps its null. Had the suffix been put in its place, the day would hold
    // a zone with no time before it.
    EXPECT_TRUE(rows[1].value("inicio").isNull());
}

TEST_F(LadderStepTest, ReceiptSettingsKeepTheServiceNumberAndTicketChoice) {
    // The UPDATE has no WHERE because the file at version 70 already holds its settings row. The
    // values differ from what the second run expects, so copied values can't be mistaken for
    // defaults.
    auto kept = runStep(71, {"UPDATE config_negociacao SET habilitado_numero_atendimento = 1, "
                             "proximo_numero_atendimento = 57, imprimir_ticket = 1"});
    auto row = kept->rawQuery("SELECT * FROM config_comprovantes").first();
    EXPECT_EQ(row.value("habilitado_numero_atendimento").toInt(), 1);
    EXPECT_EQ(row.value("proximo_numero_atendimento").toInt(), 57);
    EXPECT_EQ(row.value("habilitado_ticket").toInt(), 1);
    EXPECT_EQ(row.value("habilitado_cancelamento").toInt(), 1);
    EXPECT_FALSE(SQFliteUtils::tableExists(*kept, "config_negociacao"));
    // The next runStep() deletes the same file, so this connection has to be closed first.
    kept->close();

    // Without a settings row there is nothing to copy, yet config_comprovantes must still get its
    // row. first() relies on that, and the values are then the defaults: both choices off and no
    // next number.
    auto defaults = runStep(71, {"DELETE FROM config_negociacao"});
    row = defaults->rawQuery("SELECT * FROM config_comprovantes").first();
    EXPECT_EQ(row.value("habilitado_numero_atendimento").toInt(), 0);
    EXPECT_TRUE(row.value("proximo_numero_atendimento").isNull());
    EXPECT_EQ(row.value("habilitado_ticket").toInt(), 0);
}

TEST_F(LadderStepTest, SharedProductCodesBecomeDistinctUnlessTheCentralisedBaseIsActive) {
    // Both sample products get code 5 and a third is added with code 9, so the file has one shared
    // code and one that is already alone.
    const QStringList products = {
        "UPDATE produto SET codigo_produto = 5",
        "INSERT INTO produto (id_produto, descricao, id_prod_unidade, id_prod_subgrupo, "
        "id_prod_grupo, origem_mercadoria, codigo_produto) SELECT 'p9', 'Nove', id_prod_unidade, "
        "id_prod_subgrupo, id_prod_grupo, 0, 9 FROM produto LIMIT 1"};
    auto db = runStep(74, products);
    QStringList codes;
    for (const SqlRow& row : db->rawQuery("SELECT codigo_produto FROM produto ORDER BY rowid"))
        codes << row.value("codigo_produto").toString();
    // The new codes start above the largest in use, which is 9, so the two products that shared 5
    // become 10 and 11. The product that had 9 to itself keeps it. Had the numbering started after
    // 5, a few more products would have run into codes already taken.
    EXPECT_EQ(codes, QStringList({"10", "11", "9"}));
    db->close();

    // The switch comes first in the list, so it is already on when the step runs. The products are
    // the same as before, which leaves the active base as the only reason for the codes to stay 5,
    // 5 and 9.
    db = runStep(74, QStringList{"UPDATE base_centralizada SET ativada = 1"} + products);
    codes.clear();
    for (const SqlRow& row : db->rawQuery("SELECT codigo_produto FROM produto ORDER BY rowid"))
        codes << row.value("codigo_produto").toString();
    EXPECT_EQ(codes, QStringList({"5", "5", "9"}));
}

TEST_F(LadderStepTest, CashSessionsOfThisDeviceAreRepaired) {
    const QString zero = MigrationLadder::kZeroId;
    // The sample's own sessions are removed so that only these three count. A and B were never
    // closed although a later session began, and C, the newest, is closed.
    auto db = runStep(58, {
        "DELETE FROM fechamento_caixa",
        "INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, data_abertura, "
        "data_fechamento, id_dispositivo) VALUES "
        "('A', '2024-05-01T08:00:00.000', '2024-05-01T08:00:00.000', NULL, '" + zero + "'), "
        "('B', '2024-05-01T12:00:00.000', '2024-05-01T12:00:00.000', NULL, '" + zero + "'), "
        "('C', '2024-05-01T18:00:00.000', '2024-05-01T18:00:00.000', '2024-05-01T20:00:00.000', '" +
            zero + "')",
    });
    // mid(11, 5) cuts the hour and minute out of a time like 2024-05-01T08:00:00.000. A null time
    // gives an empty text, so an open session ends in a bare hyphen.
    QStringList sessions;
    for (const SqlRow& row : db->rawQuery("SELECT id_fechamento_caixa, data_abertura, data_fechamento "
                                          "FROM fechamento_caixa ORDER BY data_abertura"))
        sessions << row.value("data_abertura").toString().mid(11, 5) + '-' +
                        row.value("data_fechamento").toString().mid(11, 5);
    // A is closed at 12:00, when B opened, and B at 18:00, when C opened. C keeps its 20:00, and
    // since no session would then be open, a new one starts at that very moment, leaving no gap
    // between them.
    EXPECT_EQ(sessions, QStringList({"08:00-12:00", "12:00-18:00", "18:00-20:00", "20:00-"}));
}

// ---------------------------------------------------------------------------------------
// Integer keys to identifier texts

class MigracaoOskelCloudTest : public WorkingFolderTest {
protected:
    std::shared_ptr<SqliteDatabase> open(const QStringList& statements) {
        auto db = SqliteDatabase::open(folder().file("cloud.db"));
        for (const QString& sql : statements) db->execute(sql);
        return db;
    }
};

TEST_F(MigracaoOskelCloudTest, KeysAndReferencesBecomeTextsThatKeepTheNumber) {
    // Each table is there for a reason: a plain key, a reference to it, a key that is already a
    // text, sincronizacao, which keeps its integers, and a definition with quotes, a tab and a
    // default in double quotes. The number 1234567890123 has thirteen digits, one more than the
    // last group of an identifier holds.
    auto db = open({
        "CREATE TABLE produto (\n  id_produto INTEGER PRIMARY KEY AUTOINCREMENT,\n  descricao TEXT\n)",
        "CREATE TABLE venda_item (\n  id_venda_item INTEGER PRIMARY KEY AUTOINCREMENT,\n"
        "  id_produto INTEGER REFERENCES produto(id_produto)\n)",
        "CREATE TABLE taxa (\n  id_taxa TEXT PRIMARY KEY NOT NULL,\n  valor INTEGER\n)",
        "CREATE TABLE sincronizacao (\n  id_sincronizacao INTEGER PRIMARY KEY AUTOINCREMENT\n)",
        "CREATE TABLE caixa (\n  \"id_caixa\"\tINTEGER PRIMARY KEY,\n"
        "  id_dispositivo TEXT NOT NULL DEFAULT \"00000000-0000-0000-0000-000000000000\"\n)",
        "INSERT INTO produto VALUES (7, 'Suco'), (1234567890123, 'Longo')",
        "INSERT INTO venda_item VALUES (1, 7), (2, NULL), (3, 1234567890123)",
        "INSERT INTO taxa VALUES ('t', 5)",
        "INSERT INTO sincronizacao VALUES (9)",
        "INSERT INTO caixa (id_caixa) VALUES (2)",
    });
    SqfliteMigracaoOskelCloud(*db).realizarMigracaoOskelCloud();

    EXPECT_EQ(ladderColumns(*db, "produto")["id_produto"].type, "TEXT");
    EXPECT_EQ(ladderColumns(*db, "venda_item")["id_produto"].type, "TEXT");
    // With the cascade in the reference, a change of the product's key carries over to the lines
    // that point to it. The conversion has to add the clause, as the statement above does not have
    // it.
    EXPECT_TRUE(db->rawQuery("SELECT sql FROM sqlite_master WHERE name = 'venda_item'")
                    .first().first().toString()
                    .contains("REFERENCES produto(id_produto) ON UPDATE CASCADE"));
    // An empty reference is written as null in this list, so the check tells a reference that
    // stayed null from one converted into an identifier of nothing.
    QStringList items;
    for (const SqlRow& row : db->rawQuery("SELECT id_venda_item, id_produto FROM venda_item ORDER BY 1"))
        items << row.value("id_venda_item").toString() + '>' +
                     (row.value("id_produto").isNull() ? "null" : row.value("id_produto").toString());
    EXPECT_EQ(items.join(' ').toStdString(),
              QStringList({ladderId(1) + '>' + ladderId(7), ladderId(2) + ">null",
                           ladderId(3) + '>' + kLadderPrefix + "234567890123"})
                  .join(' ')
                  .toStdString());
    // Ordered by description, Longo comes before Suco, so the first row is the one with the long
    // number. Its leading 1 is cut off and 234567890123 remains.
    EXPECT_EQ(db->rawQuery("SELECT id_produto FROM produto ORDER BY descricao").first().first().toString(),
              kLadderPrefix + "234567890123")
        << "more than twelve digits keep the last twelve";
    EXPECT_EQ(db->rawQuery("SELECT id_taxa FROM taxa").first().first().toString(), "t");
    EXPECT_EQ(db->rawQuery("SELECT id_sincronizacao FROM sincronizacao").first().first().toInt(), 9);
    EXPECT_EQ(db->rawQuery("SELECT id_dispositivo FROM caixa").first().first().toString(),
              MigrationLadder::kZeroId)
        << "the default keeps being a text";
    // The conversion works through tables whose names begin with tmp_. None may be left behind,
    // neither as a table nor as an index or trigger.
    EXPECT_EQ(db->rawQuery("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'tmp_%'")
                  .first().first().toInt(), 0);
}

TEST_F(MigracaoOskelCloudTest, NewDefinitionTurnsKeysAndAddsTheCascadeOnce) {
    // One reference already points to a tmp_ table and has its cascade, the other points to a
    // final name and has none. Together they show that the prefix is taken off and that the clause
    // is added just where it is lacking.
    const SQFliteUtils::TableRow table = {
        "tmp_venda_item",
        "CREATE TABLE \"venda_item\" (\n  \"id_venda_item\"\tINTEGER PRIMARY KEY AUTOINCREMENT,\n"
        "  id_venda INTEGER REFERENCES tmp_venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_produto INTEGER REFERENCES produto(id_produto)\n)"};
    const QString sql = SqfliteMigracaoOskelCloud::_atualizarEstruturaDaTabela(
        {"venda_item", table.sql},
        {{"tmp_venda", "id_venda", "id_venda"}, {"produto", "id_produto", "id_produto"}});
    // The text is compared exactly. AUTOINCREMENT has to go because SQLite accepts it only on an
    // INTEGER PRIMARY KEY, and its removal leaves the space before the comma. The quotes and the
    // tab around the key's name become plain spacing, and a semicolon closes the statement.
    EXPECT_EQ(sql.toStdString(),
              "CREATE TABLE venda_item (\n  id_venda_item TEXT PRIMARY KEY ,\n"
              "  id_venda TEXT REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
              "  id_produto TEXT REFERENCES produto(id_produto) ON UPDATE CASCADE\n);");
}

TEST_F(MigracaoOskelCloudTest, FileWithoutIntegerKeysIsLeftAlone) {
    auto db = open({"CREATE TABLE taxa (id_taxa TEXT PRIMARY KEY NOT NULL)"});
    const auto before = db->rawQuery("SELECT sql FROM sqlite_master");
    SqfliteMigracaoOskelCloud(*db).realizarMigracaoOskelCloud();
    // Compares the stored definitions before and after, so even a rebuild that ended in an
    // equivalent table with another spelling would be noticed.
    EXPECT_EQ(db->rawQuery("SELECT sql FROM sqlite_master"), before);
}

// A restore compares a file with what a new file holds: a file that reached this version
// through the whole ladder must pass, whatever it kept of its history.
TEST_F(MigrationLadderTest, AFileMigratedFromVersionOneHasTheSchemaARestoreAccepts) {
    Version1Database::write(path());
    auto migrated = db();
    // The open above has already made these indexes, so this call also counts on criar() accepting
    // a file that has them.
    SqfliteHotPathIndexes::criar(*migrated);
    auto referencia = SQFLiteHelper::criarArquivoDeReferencia(folder().file("referencia.db"));
    // The inherited forms are the list given in AppSchema::application(), and they are the only
    // departures the caller names as acceptable. A new difference needs either a change to the
    // step that causes it or an entry in that list. Joining the result and comparing it with an
    // empty text prints each difference when the test fails.
    EXPECT_EQ(SqliteSchemaComparison::diferencas(*migrated, *referencia, SQFLiteHelper::formasHerdadas())
                  .join('\n')
                  .toStdString(),
              "");
    referencia->close();
}

// And so must the live file of a new installation, with whatever its first open adds.
TEST_F(MigrationLadderTest, ANewLiveFileHasTheSchemaARestoreAccepts) {
    // No file is written beforehand, so this open creates the database and the comparison covers
    // the path of a first start.
    auto novo = db();
    auto referencia = SQFLiteHelper::criarArquivoDeReferencia(folder().file("referencia.db"));
    EXPECT_EQ(SqliteSchemaComparison::diferencas(*novo, *referencia, SQFLiteHelper::formasHerdadas())
                  .join('\n')
                  .toStdString(),
              "");
    referencia->close();
}

// A file the application created new at an older version holds some tables as that version's
// own CREATE TABLE wrote them, where a file that came up the ladder holds the ladder's; the
// upgrade keeps them as they are, and a restore must take that file too. Each case is a file at
// one version with what its new-file definitions gave it and the ladder's did not.
TEST_F(MigrationLadderTest, AFileCreatedNewAtAnOlderVersionHasTheSchemaARestoreAccepts) {
    // A single reference serves all the cases, both to compare with and to take definitions from,
    // so it stays open until the loop is done.
    auto referencia = SQFLiteHelper::criarArquivoDeReferencia(folder().file("referencia.db"));
    // Returns the statement a new file holds for a table or an index. The name has to exist in the
    // reference, because first() needs a row to take.
    const auto definicao = [&referencia](const QString& nome) {
        return referencia->rawQuery("SELECT sql FROM sqlite_master WHERE name = ?", {nome}).first().first().toString();
    };
    struct Caso {
        int versao;
        QStringList doArquivoNovo;
    };
    // The statements of a case run in order on a file the ladder brought to versao. Where an
    // object is replaced by the new file's own form, the DROP comes first, as the CREATE would
    // otherwise meet a name already taken.
    const Caso casos[] = {
        // The table a later step creates only when it is missing, written by its repository.
        {116, {definicao("config_dispositivo"), "ALTER TABLE config_dispositivo DROP COLUMN auditoria_habilitada"}},
        // The partial unique index, bounded by the moment that file was made.
        {120, {"DROP INDEX conta_pagar_receber_venda_forma_pagamento_ukey", definicao("conta_pagar_receber_venda_forma_pagamento_ukey")}},
        // Columns later steps add only when they are missing, or that a later step drops.
        {122, {"ALTER TABLE operador DROP COLUMN so_autenticacao"}},
        {130, {"ALTER TABLE config_comprovantes ADD COLUMN habilitado_danfe_simplificado_nfe INTEGER NOT NULL DEFAULT 1"}},
        {135, {"CREATE TABLE devolucao_fornecedor (id_devolucao_fornecedor TEXT PRIMARY KEY NOT NULL, id_dispositivo TEXT)"}},
        {137,
         {"ALTER TABLE devolucao_fornecedor ADD COLUMN id_dispositivo TEXT",
          "CREATE INDEX idx_devolucao_dispositivo ON devolucao_fornecedor (id_dispositivo)"}},
        {143, {"DROP TABLE config_conta_digital", definicao("config_conta_digital")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.versao);
        // Each case gets a file of its own, named after its version, apart from the file the
        // helper keeps open. The versions in the list must therefore differ from one another.
        const QString arquivo = folder().file(QStringLiteral("novo_na_versao_%1.db").arg(caso.versao));
        Version1Database::write(arquivo);
        Version1Database::migrateTo(arquivo, caso.versao);
        {
            auto antigo = SqliteDatabase::open(arquivo);
            for (const QString& sql : caso.doArquivoNovo) antigo->execute(sql);
            antigo->close();
        }
        // Opens a file by its path instead of the helper's own database and brings it up through
        // the remaining steps. The closed connection above leaves it free for that.
        auto atualizado = SQFLiteHelper::abrirArquivoAvulso(arquivo);
        // The reference holds the hot-path indexes as part of its schema, so they have to be in
        // this file too before the two are compared.
        SqfliteHotPathIndexes::criar(*atualizado);
        EXPECT_EQ(SqliteSchemaComparison::diferencas(*atualizado, *referencia, SQFLiteHelper::formasHerdadas())
                      .join('\n')
                      .toStdString(),
                  "");
        atualizado->close();
    }
    referencia->close();
}

}  // namespace
