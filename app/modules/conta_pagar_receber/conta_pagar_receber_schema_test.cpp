/*
 * Checks the tables of receivables and their receipts as the repositories create them: column
 * types, NOT NULL flags, foreign keys and the unique index on payment lines. The index test relies
 * on creation times far on either side of the moment the table is made, since that moment is
 * written into the index.
 */
#include <gtest/gtest.h>

#include "app/modules/conta_pagar_receber/repositories/conta_pagar_receber_repository_local.h"
#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace conta_pagar_receber_schema_test {

class ContaPagarReceberSchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { ContaPagarReceberRepositoryLocal().create(b); }, [](Batch& b) { RecebimentoPagamentoRepositoryLocal().create(b); }};
        return s;
    }

    // Leaving `deletado` out binds NULL, which makes a live row. Each row names the same payment
    // line 'f1', so the creation and deletion times alone decide whether two of them collide.
    void insertConta(const QString& id, const QString& criado, const QVariant& deletado = {}) {
        // The payment line's parent is another feature's table; the rule under test is the index.
        db()->execute("PRAGMA foreign_keys = OFF");
        db()->execute("INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, data_hora_deletado, "
                      "tipo_conta, id_venda_forma_pagamento, positiva_negativa, valor) VALUES (?, ?, ?, 1, 'f1', 1, 10)",
                      {id, criado, deletado});
        db()->execute("PRAGMA foreign_keys = ON");
    }
};

TEST_F(ContaPagarReceberSchemaTest, ColumnsCarryTheirTypesAndConstraints) {
    TableLayoutChecks::expectColumns(*db(), {
        {"conta_pagar_receber", "tipo_conta", "INTEGER", true, {}},
        {"conta_pagar_receber", "id_cliente", "TEXT", false, {}},
        {"conta_pagar_receber", "vencimento", "TEXT", false, {}},
        {"recebimento_pagamento", "id_conta_pagar_receber", "TEXT", true, {}},
        {"recebimento_pagamento", "data_liquidacao", "TEXT", true, {}},
        {"recebimento_pagamento", "valor_liquidado", "REAL", true, {}},
    });
    // CASCADE here is the ON UPDATE action. The venda table is not created in this schema; SQLite
    // accepts a key to a missing table when the referring table is created.
    EXPECT_EQ(TableLayoutChecks::foreignKeys(*db(), "recebimento_pagamento"),
              QStringList({"id_conta_pagar_receber -> conta_pagar_receber.id_conta_pagar_receber CASCADE",
                           "id_venda -> venda.id_venda CASCADE"}));
}

TEST_F(ContaPagarReceberSchemaTest, OnePaymentLineHasOneLiveReceivableFromTheTableOnwards) {
    EXPECT_EQ(TableLayoutChecks::indexColumns(*db(), "conta_pagar_receber_venda_forma_pagamento_ukey"),
              QStringList{"id_venda_forma_pagamento"});
    // The index compares creation times as text, so a year 2999 row sorts after the cut-off and
    // falls under the rule, while the year 2000 rows below sort before it.
    const QString depois = QStringLiteral("2999-01-01T00:00:00.000");
    insertConta("c1", depois);
    EXPECT_THROW(insertConta("c2", depois), AppException);
    // A deleted receivable does not hold the line, and rows from before the table are left alone.
    insertConta("c3", depois, depois);
    insertConta("c4", QStringLiteral("2000-01-01T00:00:00.000"));
    insertConta("c5", QStringLiteral("2000-01-01T00:00:00.000"));
    // c1, c3, c4 and c5 remain; c2 was refused.
    EXPECT_EQ(count("SELECT COUNT(*) FROM conta_pagar_receber"), 4);
}

}  // namespace conta_pagar_receber_schema_test
