/*
 * Builds six settings tables in a test database and checks the rows they start with and the
 * changes they refuse. The fixture creates the parent tables, then the settings tables, then the
 * triggers, before each test. Tests write plain SQL, so the rules exercised are those the database
 * holds by itself, without a service in between. The tests pass a statement to refusal and compare
 * the text it gives back: a message when the database rejects the change, an empty string when it
 * accepts it.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"
#include "app/modules/administrativo/config_comprovantes/repositories/config_comprovantes_repository_local.h"
#include "app/modules/administrativo/config_dispositivo/repositories/config_dispositivo_repository.h"
#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "testing/schema_table_test.h"

namespace settings_tables_test {

// Gives the print point triggers the two tables they consult, cut down to a few columns, so the
// test needs neither the product schema nor its own parents.
void standInParents(Batch& batch) {
    // The column order matters: a later test inserts by position, ('p1', NULL, 'pi1') being the
    // id, no deletion time and the print point used.
    batch.execute(QStringLiteral("CREATE TABLE produto (id_produto TEXT PRIMARY KEY NOT NULL, data_hora_deletado TEXT, "
                                 "id_config_ponto_impressao TEXT)"));
    batch.execute(QStringLiteral("CREATE TABLE base_centralizada (id_base_centralizada TEXT PRIMARY KEY, ativada INTEGER)"));
}

class SettingsTablesTest : public SchemaTableTest {
protected:
    void SetUp() override {
        SchemaTableTest::SetUp();
        // Tables come first and triggers last, because SQLite refuses to create a trigger on a
        // table that does not exist yet. A new settings table needs its create call before the
        // first createTrigger.
        create({standInParents, [](Batch& b) { ConfigComprovantesRepositoryLocal().create(b); }, [](Batch& b) { InstituicaoFinanceiraRepositoryLocal().create(b); },
                [](Batch& b) { PontoImpressaoConfigRepositoryLocal().create(b); }, [](Batch& b) { AutorizacaoObterXmlRepositoryLocal().create(b); },
                [](Batch& b) { ConfigDispositivoRepository().create(b); }, [](Batch& b) { CatalogoCupomRepositoryLocal().create(b); },
                [](Batch& b) { InstituicaoFinanceiraRepositoryLocal().createTrigger(b); }, [](Batch& b) { PontoImpressaoConfigRepositoryLocal().createTrigger(b); },
                [](Batch& b) { AutorizacaoObterXmlRepositoryLocal().createTrigger(b); }});
    }
};

// Nothing is inserted here: the row under test is the one that create itself puts in the batch.
TEST_F(SettingsTablesTest, ReceiptSettingsStartWithTheDefaultRecord) {
    const QList<SqlRow> rows = db().rawQuery(QStringLiteral("SELECT * FROM config_comprovantes"));
    ASSERT_EQ(rows.size(), 1);
    const SqlRow& row = rows.first();
    EXPECT_EQ(row.value("id_config_comprovantes").toString().size(), 36);
    EXPECT_FALSE(row.value("data_hora_criado").isNull());
    // The flags expected to be 0. Every other habilitado_ column must be 1, so with 19 flags in
    // all, 14 start switched on.
    const QStringList off = {"habilitado_numero_atendimento", "habilitado_ticket", "habilitado_impressao_logo",
                             "habilitado_pedido_entrega", "habilitado_agrupamento_dos_itens"};
    int flags = 0;
    // Walks the columns by prefix rather than by a fixed list, so a flag added to the table is
    // checked as well, and must be on unless it is named above.
    for (auto it = row.begin(); it != row.end(); ++it) {
        if (!it.key().startsWith(QStringLiteral("habilitado_"))) continue;
        ++flags;
        EXPECT_EQ(it.value().toInt(), off.contains(it.key()) ? 0 : 1) << it.key().toStdString();
    }
    // Without this count the loop would also pass if a flag column were missing or had lost its
    // prefix. Adding a flag means raising the number.
    EXPECT_EQ(flags, 19);
    // No attendance number is stored at first; the settings store supplies 1 when the attendance
    // flag is set while the number is missing.
    EXPECT_TRUE(row.value("proximo_numero_atendimento").isNull());
    EXPECT_TRUE(row.value("observacao_conferencia").isNull());
}

TEST_F(SettingsTablesTest, DeviceSettingsStartWithAuditingOff) {
    expectColumns(QStringLiteral("config_dispositivo"),
                  {{"id_config_dispositivo", "TEXT", true, "", true},
                   {"data_hora_criado", "TEXT", true},
                   {"data_hora_ultima_alteracao", "TEXT"},
                   {"data_hora_deletado", "TEXT"},
                   {"manter_tela_sempre_ativa", "INTEGER", true, "0"},
                   {"auditoria_habilitada", "INTEGER", true, "0"}});
    // Joins three figures into one text: one row, and a sum of zero for both switches. An empty
    // table fails too, since SUM over no rows is NULL and joining NULL makes the whole text NULL.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || '/' || SUM(auditoria_habilitada) || '/' || "
                                   "SUM(manter_tela_sempre_ativa) FROM config_dispositivo"))
                  .toString(),
              "1/0/0");
}

// Covers the insert and update rules of three tables. Values are compared without their outer
// spaces but with their case: ' Banco A ' collides with 'Banco A', while 'banco a' is accepted.
TEST_F(SettingsTablesTest, DuplicateNamesAreRefusedAmongLiveRowsOnly) {
    // Two live institutions are needed so that an update of i2 can run into the name or the CNPJ
    // of i1.
    db().execute(QStringLiteral("INSERT INTO instituicao_financeira (id_instituicao_financeira, nome, cnpj) VALUES "
                                "('i1', 'Banco A', '11'), ('i2', 'Banco B', '22')"));
    db().execute(QStringLiteral("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, descricao, servidor, "
                                "porta, tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas) "
                                "VALUES ('pi1', 'Cozinha', 'h', '9100', 80, 0, 48)"));
    db().execute(QStringLiteral("INSERT INTO autorizacao_obter_xml (id_autorizacao_obter_xml, cpf_cnpj) VALUES ('a1', '123')"));
    // The updates of padrao and porta show that a row does not collide with itself. The cases that
    // set data_hora_deletado show that a row which is deleted by the same statement may repeat a
    // live value.
    const struct {
        const char* sql;
        // The exact text expected, or "" when the statement must be accepted. Inserting and
        // updating a repeated institution name give different wordings, so each is pinned
        // separately.
        const char* message;
    } cases[] = {
        {"INSERT INTO instituicao_financeira (id_instituicao_financeira, nome, cnpj) VALUES ('x', ' Banco A ', '33')",
         "Já existe uma instituição financeira cadastrada com este nome."},
        {"INSERT INTO instituicao_financeira (id_instituicao_financeira, nome, cnpj) VALUES ('x', 'Banco C', '22 ')",
         "Já existe uma instituição financeira cadastrada com este CNPJ."},
        {"INSERT INTO instituicao_financeira (id_instituicao_financeira, nome, cnpj) VALUES ('x', 'banco a', '33')", ""},
        {"UPDATE instituicao_financeira SET nome = 'Banco A' WHERE id_instituicao_financeira = 'i2'",
         "Já existe uma instituição financeira cadastrada com o nome."},
        {"UPDATE instituicao_financeira SET cnpj = '11' WHERE id_instituicao_financeira = 'i2'",
         "Já existe uma instituição financeira cadastrada com este CNPJ."},
        {"UPDATE instituicao_financeira SET nome = 'Banco A', data_hora_deletado = 'x' WHERE id_instituicao_financeira = 'i2'",
         ""},
        {"UPDATE instituicao_financeira SET padrao = 1 WHERE id_instituicao_financeira = 'i1'", ""},
        {"INSERT INTO config_ponto_impressao (id_config_ponto_impressao, descricao, servidor, porta, "
         "tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas) VALUES ('x', 'Cozinha ', 'h', '1', 58, 0, 32)",
         "Já existe um ponto de impressão cadastrado com esta descrição."},
        {"UPDATE config_ponto_impressao SET porta = '9101' WHERE id_config_ponto_impressao = 'pi1'", ""},
        {"INSERT INTO autorizacao_obter_xml (id_autorizacao_obter_xml, cpf_cnpj) VALUES ('x', ' 123')",
         "Já existe um CPF/CNPJ autorizado para obter os XML."},
        {"INSERT INTO autorizacao_obter_xml (id_autorizacao_obter_xml, cpf_cnpj, data_hora_deletado) VALUES ('y', '123', 'x')",
         ""},
    };
    // The messages contain accented letters, so they are decoded as UTF-8 before comparing. The
    // SQL is printed on failure to tell which case broke.
    for (const auto& c : cases)
        EXPECT_EQ(refusal(QString::fromUtf8(c.sql)), QString::fromUtf8(c.message)) << c.sql;
}

TEST_F(SettingsTablesTest, APrintPointInUseCannotBeDeletedUnlessTheBaseIsCentralised) {
    db().execute(QStringLiteral("INSERT INTO config_ponto_impressao (id_config_ponto_impressao, descricao, servidor, "
                                "porta, tamanho_bobina_impressora, aumentar_fonte_impressao, numero_colunas) "
                                "VALUES ('pi1', 'Cozinha', 'h', '9100', 80, 0, 48)"));
    // A live product, its deletion time being NULL, that points at pi1; this is what blocks the
    // deletion.
    db().execute(QStringLiteral("INSERT INTO produto VALUES ('p1', NULL, 'pi1')"));
    // Deleting here means filling data_hora_deletado, so the rule has to act on an UPDATE; no
    // DELETE is involved.
    const QString apagar = QStringLiteral(
        "UPDATE config_ponto_impressao SET data_hora_deletado = '2024' WHERE id_config_ponto_impressao = 'pi1'");
    EXPECT_EQ(refusal(apagar), QStringLiteral("Há produto(s) utilizando este ponto de impressão."));
    // The product still uses pi1. Only the active row in base_centralizada has changed when the
    // same statement is tried again and accepted.
    db().execute(QStringLiteral("INSERT INTO base_centralizada VALUES ('b', 1)"));
    EXPECT_EQ(refusal(apagar), QString());
}

TEST_F(SettingsTablesTest, ACouponCodeIsUniqueAmongLiveCouponsOnly) {
    // The index is both unique and partial: uniqueness holds only for the rows its condition
    // covers, which is what frees the code of a deleted coupon.
    EXPECT_EQ(indexes(QStringLiteral("config_cupom_desconto")), QStringList({"idx_codigo_cupom unique partial"}));
    db().execute(QStringLiteral("INSERT INTO config_cupom_desconto (id_config_cupom_desconto, codigo_cupom) VALUES ('c1', 'X')"));
    // The insert above named only the id and the code, so both values read here are column
    // defaults.
    EXPECT_EQ(value(QStringLiteral("SELECT formas_pagamento_cupom || '/' || tipo_aplicacao_cupom FROM config_cupom_desconto"))
                  .toString(),
              "[0, 1, 2]/2");
    // Only the presence of a message is checked, not its wording, unlike the trigger messages of
    // the other tables.
    EXPECT_FALSE(refusal(QStringLiteral("INSERT INTO config_cupom_desconto (id_config_cupom_desconto, codigo_cupom) "
                                        "VALUES ('c2', 'X')"))
                     .isEmpty());
    // Marks c1 as deleted, which takes it out of the index; c2 can then take the code 'X' that was
    // refused just before.
    db().execute(QStringLiteral("UPDATE config_cupom_desconto SET data_hora_deletado = 'x'"));
    EXPECT_EQ(refusal(QStringLiteral("INSERT INTO config_cupom_desconto (id_config_cupom_desconto, codigo_cupom) "
                                     "VALUES ('c2', 'X')")),
              QString());
}

}  // namespace settings_tables_test
