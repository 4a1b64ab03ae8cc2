/*
 * Exercises the audit triggers against a real SQLite database: each test writes with plain SQL and
 * then checks the rows that the triggers left in `auditoria`. Auditing is off when a test starts,
 * so rows written before habilitar leave no trace, and tests use that to prepare data. The last
 * three tests turn to the cap, to dropping and recreating the triggers, and to the device setting
 * that switches auditing on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/app_schema.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

// A small schema shaped like the real one: settings with secrets, a table with a BLOB, a
// table without declared key, and the tables auditing leaves alone.
class AuditoriaTest : public DatabaseTest {
protected:
    // The trail table comes first in the batch because the cap trigger created at its end refers
    // to it.
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) {
            AuditoriaRepositoryLocal::create(b);
            b.execute("CREATE TABLE app_config (id_app_config TEXT PRIMARY KEY NOT NULL, id_operador TEXT, "
                      "senha_operador_logado TEXT, token_api TEXT, app_name TEXT)");
            b.execute("INSERT INTO app_config VALUES ('cfg', 'op-7', 'cifrada', 'tk-secreto', 'Loja')");
            b.execute("CREATE TABLE cliente (id_cliente TEXT PRIMARY KEY NOT NULL, nome TEXT, limite REAL, "
                      "foto BLOB, obs)");
            b.execute("CREATE TABLE anotacao (texto TEXT)");
            b.execute("CREATE TABLE ncm_config (id_ncm_config TEXT PRIMARY KEY, codigo_ncm TEXT)");
            b.execute("CREATE TABLE log_autenticacao (id_log_autenticacao TEXT PRIMARY KEY, texto TEXT)");
            // Of the normal trigger set only the cap fits these stand-in tables; the whole set
            // is tested on a complete new file.
            AuditoriaRepositoryLocal::createTrigger(b);
        });
        // The application's rule: audit triggers follow the device setting.
        s.triggersAuditoria = AppSchema::application().triggersAuditoria;
        return s;
    }

    // Runs in one transaction, so the dropping of old triggers and the creation of new ones take
    // effect together.
    void habilitar() {
        db()->transaction([](Transaction& t) { AuditoriaRepositoryLocal().habilitar(t); });
    }

    QList<RegistroAuditoriaDto> registros() { return AuditoriaRepositoryLocal().getRegistros(); }
};

// Covers the three shapes of data: an insert has only a new image, while an update has the full
// old image and a new one reduced to the changed columns.
TEST_F(AuditoriaTest, InsertAndUpdateRowsHoldFullOldRowAndOnlyChangedColumns) {
    habilitar();
    db()->execute("INSERT INTO cliente (id_cliente, nome, limite, obs) VALUES ('c1', 'Ana \"A\"', 10.5, NULL)");
    db()->execute("UPDATE cliente SET limite = 20 WHERE id_cliente = 'c1'");

    const auto rows = registros();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].operacao, "INSERT");
    EXPECT_EQ(rows[0].tabela, "cliente");
    EXPECT_EQ(rows[0].idRegistro, "c1");
    EXPECT_EQ(rows[0].idOperador, "op-7");
    EXPECT_TRUE(rows[0].dadosAnteriores.isNull());
    EXPECT_TRUE(rows[0].dataHora.isValid());
    // ordered_json keeps members in the order of the text, so the dump also proves that they
    // follow the table's column order. The quotes in the name show that json_quote escapes text,
    // and foto and obs show that NULL columns stay in a full image.
    const auto novo = nlohmann::ordered_json::parse(rows[0].dadosNovos.toStdString());
    EXPECT_EQ(novo.dump(), R"({"id_cliente":"c1","nome":"Ana \"A\"","limite":10.5,"foto":null,"obs":null})");

    EXPECT_EQ(rows[1].operacao, "UPDATE");
    EXPECT_EQ(nlohmann::ordered_json::parse(rows[1].dadosAnteriores.toStdString())["limite"], 10.5);
    // The 20 was written as an integer, but the REAL column stores it as floating point, hence
    // 20.0.
    EXPECT_EQ(rows[1].dadosNovos, R"({"limite":20.0})");
}

// Checks both kinds of image, since the update goes through montarJsonDiff and the delete through
// montarJson.
TEST_F(AuditoriaTest, SecretColumnsNeverReachTheTrail) {
    habilitar();
    db()->execute("UPDATE app_config SET senha_operador_logado = 'nova-cifrada', token_api = 'tk-novo', "
                  "app_name = 'Loja 2'");
    db()->execute("DELETE FROM app_config");
    const auto rows = registros();
    ASSERT_EQ(rows.size(), 2);
    for (const auto& row : rows) {
        const QString all = row.dadosAnteriores + row.dadosNovos;
        // The fragments match old and new values alike: "cifrada" is also part of "nova-cifrada",
        // and "tk-" begins both tokens. Column names are searched too, because the member must be
        // missing altogether and not just blanked.
        for (const char* secret : {"cifrada", "tk-", "senha_operador_logado", "token_api"})
            EXPECT_FALSE(all.contains(secret)) << secret << " in " << all.toStdString();
    }
    EXPECT_EQ(rows[0].dadosNovos, R"({"app_name":"Loja 2"})");
    EXPECT_EQ(nlohmann::ordered_json::parse(rows[1].dadosAnteriores.toStdString()).dump(),
              R"({"id_app_config":"cfg","id_operador":"op-7","app_name":"Loja 2"})");
}

// The preparing inserts run before habilitar, so the single row expected at the end can come only
// from the delete.
TEST_F(AuditoriaTest, UnchangedUpdateLeavesNoRowAndKeylessDeleteUsesRowid) {
    db()->execute("INSERT INTO cliente (id_cliente, nome) VALUES ('c1', 'Ana')");
    db()->execute("INSERT INTO anotacao VALUES ('a'), ('b')");
    habilitar();
    // Both assignments repeat what is stored. limite is already NULL, and NULL IS NOT NULL is
    // false, so the WHEN condition keeps the trigger from firing.
    db()->execute("UPDATE cliente SET nome = 'Ana', limite = NULL");
    db()->execute("DELETE FROM anotacao WHERE texto = 'b'");
    const auto rows = registros();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].operacao, "DELETE");
    // anotacao declares no key; 'b' was the second row inserted, so its rowid is 2.
    EXPECT_EQ(rows[0].idRegistro, "2");
    EXPECT_EQ(rows[0].dadosAnteriores, R"({"texto":"b"})");
}

// Walks foto through every transition: bytes on insert, bytes to other bytes, bytes to NULL, and
// NULL to bytes.
TEST_F(AuditoriaTest, BlobsAreMarkedNeverCopied) {
    habilitar();
    db()->execute("INSERT INTO cliente (id_cliente, foto, obs) VALUES ('c1', x'DEADBEEF', x'00')");
    db()->execute("UPDATE cliente SET foto = x'0102'");
    db()->execute("UPDATE cliente SET foto = NULL");
    db()->execute("UPDATE cliente SET foto = x'03'");
    const auto rows = registros();
    ASSERT_EQ(rows.size(), 4);
    // obs has no declared type but holds bytes: still a marker, and the insert is not refused.
    EXPECT_EQ(nlohmann::ordered_json::parse(rows[0].dadosNovos.toStdString())["foto"], "[blob]");
    EXPECT_EQ(nlohmann::ordered_json::parse(rows[0].dadosNovos.toStdString())["obs"], "[blob]");
    EXPECT_EQ(rows[1].dadosNovos, R"({"foto":"[blob alterado]"})");
    // Removing the bytes gives a plain JSON null and no marker, which tells it apart from a
    // replacement.
    EXPECT_EQ(rows[2].dadosNovos, R"({"foto":null})");
    EXPECT_EQ(rows[3].dadosNovos, R"({"foto":"[blob inserido]"})");
}

// Writes to the excluded tables first, while the trail is still empty, so that isEmpty proves that
// neither left a row.
TEST_F(AuditoriaTest, ExcludedTablesAreNotAuditedAndSwitchingOffResetsNumbering) {
    habilitar();
    db()->execute("INSERT INTO ncm_config VALUES ('n', '01')");
    db()->execute("INSERT INTO log_autenticacao VALUES ('l', 'x')");
    EXPECT_TRUE(registros().isEmpty());

    db()->execute("INSERT INTO cliente (id_cliente) VALUES ('c1')");
    EXPECT_TRUE(AuditoriaRepositoryLocal().verificarHabilitada());
    db()->transaction([](Transaction& t) { AuditoriaRepositoryLocal().desabilitar(t); });
    EXPECT_FALSE(AuditoriaRepositoryLocal().verificarHabilitada());
    EXPECT_TRUE(registros().isEmpty());
    habilitar();
    db()->execute("INSERT INTO cliente (id_cliente) VALUES ('c2')");
    ASSERT_EQ(registros().size(), 1);
    // The row for 'c1' had taken id 1 before desabilitar; getting 1 again shows that the counter
    // was reset along with the rows.
    EXPECT_EQ(registros()[0].id, 1);
}

// Inserts into the trail directly, as only the cap trigger is under test. The rows share one
// transaction, which spares a commit for each of the 11,999 inserts.
TEST_F(AuditoriaTest, CapKeepsTheNewestTenThousandAtEveryTwoThousandthRow) {
    auto conn = db();
    conn->transaction([](Transaction& t) {
        for (int i = 1; i <= 11999; ++i)
            t.execute("INSERT INTO auditoria (tabela, operacao) VALUES ('t', 'INSERT')");
    });
    // 10000 was a multiple of 2000 but there were not yet 10,000 older rows to cut.
    EXPECT_EQ(count("SELECT COUNT(*) FROM auditoria"), 11999);
    // This row gets id 12000, a multiple of 2000, and triggers the pruning. The 10,000th newest id
    // is then 12000 - 9999 = 2001, so ids 1 to 2000 are deleted.
    conn->execute("INSERT INTO auditoria (tabela, operacao) VALUES ('t', 'INSERT')");
    EXPECT_EQ(count("SELECT COUNT(*) FROM auditoria"), 10000);
    EXPECT_EQ(count("SELECT MIN(id_auditoria) FROM auditoria"), 2001);
}

TEST_F(AuditoriaTest, TriggerSetDropsAndRecreatesAsOneUnit) {
    auto conn = db();
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*conn), QStringList{"limitar_auditoria_10mil"});
    Batch again;
    AuditoriaRepositoryLocal::createTrigger(again);
    // The cap trigger is created without IF NOT EXISTS, so creating it twice fails. A caller has
    // to drop the trigger set before building it again.
    EXPECT_THROW(conn->commit(again), DatabaseException);

    habilitar();
    // Unlike dropAuditTriggers, this removes the cap trigger as well, which is why the batch below
    // can create it once more.
    conn->transaction([](Transaction& t) { SQFliteUtils::removerTodasTiggers(t); });
    EXPECT_TRUE(SQFliteUtils::getAllTriggers(*conn).isEmpty());
    Batch batch;
    AuditoriaRepositoryLocal::createTrigger(batch);
    conn->commit(batch);
    EXPECT_EQ(SQFliteUtils::getAllTriggers(*conn), QStringList{"limitar_auditoria_10mil"});
}

// Goes from a database without the settings table to one whose only settings row has
// auditoria_habilitada at 1, using the same call each time.
TEST_F(AuditoriaTest, AuditTriggersFollowTheDeviceSetting) {
    auto conn = db();
    SQFLiteHelper::habilitarTriggerAuditoria(*conn);  // no device settings table yet
    EXPECT_FALSE(AuditoriaRepositoryLocal().verificarHabilitada());
    conn->execute("CREATE TABLE config_dispositivo (id_config_dispositivo TEXT PRIMARY KEY, "
                  "data_hora_deletado TEXT, auditoria_habilitada INTEGER)");
    conn->execute("INSERT INTO config_dispositivo VALUES ('d', NULL, 1)");
    SQFLiteHelper::habilitarTriggerAuditoria(*conn);
    EXPECT_TRUE(AuditoriaRepositoryLocal().verificarHabilitada());
    // Safe to run again: the audit triggers are dropped before they are created.
    SQFLiteHelper::habilitarTriggerAuditoria(*conn);
    // The settings table was created after the schema and is audited all the same, because
    // habilitar reads the list of tables when it runs.
    EXPECT_TRUE(SQFliteUtils::getAllTriggers(*conn).contains("auditoria_config_dispositivo_update"));
}

}  // namespace
