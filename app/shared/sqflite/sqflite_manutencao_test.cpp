/*
 * Checks the maintenance calls of SQFLiteHelper that act on the whole database: stamping a new
 * device id, clearing the tables and locking access. The fixture seeds one row in each table, so a
 * count of 1 means the row was kept or matched and 0 that it was not. Each test calls the static
 * helper and then reads the result back through the fixture's connection.
 */
#include <gtest/gtest.h>

#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

// Each of these tables gets an id_dispositivo that starts as 'antigo', so a stamped row differs
// from an untouched one.
const char* const kManutencaoTabelasDispositivo[] = {
    "venda", "venda_forma_pagamento", "sangria", "suprimento", "nota_fiscal", "econf",
    "nota_fiscal_inutilizacao", "fechamento_caixa", "fechamento_caixa_forma_pagamento",
    "prod_ajuste_estoque", "log_autenticacao"};

class ManutencaoTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) {
            for (const char* t : kManutencaoTabelasDispositivo) {
                b.execute(QStringLiteral("CREATE TABLE %1 (id TEXT, id_dispositivo TEXT)").arg(t));
                b.execute(QStringLiteral("INSERT INTO %1 VALUES ('r', 'antigo')").arg(t));
            }
            // These hold the device in another column, which starts at NULL: stamping must not
            // depend on an earlier value.
            for (const char* t : {"config_catalogo", "config_ifood", "config_dorvak"}) {
                b.execute(QStringLiteral("CREATE TABLE %1 (id TEXT, id_dispositivo_polling TEXT)").arg(t));
                b.execute(QStringLiteral("INSERT INTO %1 VALUES ('r', NULL)").arg(t));
            }
            for (const char* t : {"app_config", "dados_empresa", "auditoria", "produto", "sincronizacao"}) {
                b.execute(QStringLiteral("CREATE TABLE %1 (id TEXT)").arg(t));
                b.execute(QStringLiteral("INSERT INTO %1 VALUES ('r')").arg(t));
            }
        });
        return s;
    }
};

TEST_F(ManutencaoTest, DeviceIdReachesEveryStampedColumnOrNoneAtAll) {
    // Pasted into the SQL, the quote in this id would end the literal early; both counts look for
    // it whole.
    SQFLiteHelper::atualizarIdDispositivo("novo'; --");
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda WHERE id_dispositivo = ?", {"novo'; --"}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_dorvak WHERE id_dispositivo_polling = ?", {"novo'; --"}), 1);

    db()->execute("DROP TABLE config_dorvak");  // the last statement now fails
    EXPECT_THROW(SQFLiteHelper::atualizarIdDispositivo("outro"), DatabaseException);
    // A 0 here shows that the failed call left no partial stamp behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda WHERE id_dispositivo = 'outro'"), 0);
}

TEST_F(ManutencaoTest, ClearingKeepsTheSettingsTables) {
    SQFLiteHelper::limparTabelasDoBanco();
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_config"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM dados_empresa"), 1);
    for (const char* t : {"venda", "produto", "auditoria", "sincronizacao"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
}

TEST_F(ManutencaoTest, LockRefusesEveryAccessUntilUnlocked) {
    // Opening first makes the lock meet a live connection.
    db();
    SQFLiteHelper::bloquearBanco();
    try {
        db();
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), SQFLiteHelper::kMensagemBancoBloqueado);
    }
    SQFLiteHelper::desbloquearBanco();
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda"), 1);
}

}  // namespace
