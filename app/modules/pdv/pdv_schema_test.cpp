/*
 * Builds the sale and cash tables in a test database through the repositories' own create calls,
 * then checks the result from two sides. Two tests read the layout back and compare columns and
 * indexes with expected lists; the other two write rows and watch what the database refuses, fills
 * in or carries along. The fixture's schema supplies the tables for each test, with bare parent
 * tables first so that foreign keys have something to point at. Rows are written with plain SQL,
 * so the outcome rests on the schema's defaults, keys and triggers.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_complemento_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_pagamento_parcela_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace pdv_schema_test {

// The tables of other features that the sale tables refer to, with only their keys.
void standInParents(Batch& batch) {
    // Each pair is a table and its key column. SQLite needs the referenced table to exist, and its
    // column to be unique, when a row with an enforced foreign key is written, so a new reference
    // to another feature's table needs a pair here.
    const char* const parents[][2] = {
        {"cliente", "id_cliente"},          {"cliente_endereco", "id_cliente_endereco"},
        {"cidade", "id_cidade"},            {"nota_fiscal", "id_nota_fiscal"},
        {"operador", "id_operador"},        {"entregador", "id_entregador"},
        {"config_cupom_desconto", "id_config_cupom_desconto"},
        {"produto", "id_produto"},          {"prod_complemento", "id_prod_complemento"},
        {"config_ponto_impressao", "id_config_ponto_impressao"},
    };
    // The first pair becomes CREATE TABLE cliente (id_cliente TEXT PRIMARY KEY NOT NULL). NOT NULL
    // is spelled out because SQLite otherwise accepts nulls in a TEXT primary key.
    for (const auto& parent : parents)
        batch.execute(QStringLiteral("CREATE TABLE %1 (%2 TEXT PRIMARY KEY NOT NULL)").arg(parent[0], parent[1]));
}

// Fixture for the tests below; db() and count() come from its base, and the tables from the schema
// it overrides.
class PdvSchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        // Keep the triggers after the tables: SQLite rejects a trigger whose own table does not
        // exist yet. The session table is also listed ahead of them, since whether a withdrawal or
        // supply may be deleted depends on the open session.
        s.tableCreators = {standInParents,
                           [](Batch& b) { VendaRepositoryLocal().create(b); },
                           [](Batch& b) { VendaItemRepositoryLocal().create(b); },
                           [](Batch& b) { VendaFormaPagamentoRepositoryLocal().create(b); },
                           [](Batch& b) { SuprimentoRepositoryLocal().create(b); },
                           [](Batch& b) { SangriaRepositoryLocal().create(b); },
                           [](Batch& b) { FechamentoCaixaRepositoryLocal().create(b); },
                           [](Batch& b) { SuprimentoRepositoryLocal().createTrigger(b); },
                           [](Batch& b) { SangriaRepositoryLocal().createTrigger(b); },
                           [](Batch& b) { FechamentoCaixaFormaPagamentoRepositoryLocal().create(b); },
                           [](Batch& b) { VendaItemComplementoItemRepositoryLocal().create(b); },
                           [](Batch& b) { VendaItemPagamentoParcelaRepositoryLocal().create(b); },
                           [](Batch& b) { VendaItemComposicaoRepositoryLocal().create(b); }};
        return s;
    }

    // Adds a minimal sale: gross 10, no discount, total 10, paid 10, change 0. Only the id varies,
    // and it is bound as a parameter. Columns such as versao and quantidade_rateio are left out on
    // purpose of the defaults, which a later test reads back.
    void insertVenda(const QString& id) {
        db()->execute("INSERT INTO venda (id_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                      "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                      "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                      "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                      "valor_total, valor_pago, valor_troco) VALUES (?, 1, 1, 'd1', 10, 0, 0, 10, 0, 0, 0, 10, 0, 10, 10, 0)",
                      {id});
    }
};

TEST_F(PdvSchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    // Each row gives table, column, declared type, whether null is forbidden, the default as SQL
    // text, and optionally whether it is the primary key. An empty default means that none is
    // declared.
    TableLayoutChecks::expectColumns(*db(), {
        {"venda", "id_venda", "TEXT", true, {}, true},
        {"venda", "codigo_venda", "INTEGER", true, {}},
        {"venda", "cancelada_pelo_usuario", "INT", false, {}},
        {"venda", "valor_total_taxas_servico", "REAL", true, "0"},
        {"venda", "quantidade_rateio", "INTEGER", true, "1"},
        {"venda", "versao", "INTEGER", true, "1"},
        {"venda", "valor_total_liquido_devolucoes", "REAL", true, "0"},
        {"venda", "tipo_venda", "INTEGER", false, {}},
        {"venda_item", "qtd", "REAL", true, {}},
        {"venda_item", "margem", "DOUBLE", true, "0"},
        {"venda_item", "valor_total_complementos", "REAL", true, "0.0"},
        {"venda_item", "cancelado", "INTEGER", true, {}},
        {"venda_forma_pagamento", "forma_pagamento", "INTEGER", true, {}},
        {"venda_forma_pagamento", "pagamento_cancelado_pelo_usuario", "INTEGER", true, "0"},
        {"venda_forma_pagamento", "id_dispositivo", "TEXT", false, {}},
        {"sangria", "id_sangria", "TEXT", true, {}, true},
        {"sangria", "valor", "REAL", true, {}},
        {"suprimento", "id_suprimento", "TEXT", true, {}, true},
        {"suprimento", "motivo_exclusao", "TEXT", false, {}},
        {"fechamento_caixa", "data_abertura", "TEXT", true, {}},
        {"fechamento_caixa", "data_fechamento", "TEXT", false, {}},
        {"fechamento_caixa_forma_pagamento", "id_fechamento_caixa", "TEXT", true, {}},
        {"venda_item_complemento_item", "limite_maximo_complemento", "DOUBLE", false, {}},
        {"venda_item_pagamento_parcela", "pago", "INTEGER", true, "0"},
        {"venda_item_pagamento_parcela", "id_venda_item", "TEXT", false, {}},
        {"venda_item_composicao", "tipo_produto_composicao", "INTEGER", true, {}},
    });
    // The list above is only a sample, so the totals catch a column added or dropped elsewhere.
    // Adding a column to either table means updating its number here.
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "venda").size(), 87);
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "venda_item").size(), 36);
    // Withdrawals and supplies must keep the same column names in the same order, apart from the
    // key; a column added to one table has to be added to the other.
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "sangria"), TableLayoutChecks::columnNames(*db(), "suprimento")
                                                                   .replaceInStrings("id_suprimento", "id_sangria"));
}

TEST_F(PdvSchemaTest, IndexesCoverTheirColumns) {
    // A null parcial skips the check of the index's WHERE clause.
    struct Indice {
        const char* nome;
        QStringList colunas;
        const char* parcial;
    };
    // Column order counts, both in the comparison and for SQLite, which searches an index from its
    // leftmost column: one starting with id_dispositivo serves lookups by device, not by creation
    // date alone.
    const Indice indices[] = {
        {"idx_venda_data_hora_deletado", {"data_hora_deletado"}, "WHERE data_hora_deletado IS NOT NULL"},
        {"idx_venda_data_hora_criado", {"data_hora_criado"}, nullptr},
        {"idx_venda_aberta", {"data_hora_finalizada", "data_hora_deletado", "id_venda"}, nullptr},
        {"idx_venda_dispositivo_ativo_data_criacao",
         {"id_dispositivo", "data_hora_deletado", "data_hora_criado", "id_venda"}, nullptr},
        {"idx_venda_item_id_venda_data_hora_criado", {"id_venda", "data_hora_criado"}, nullptr},
        {"idx_venda_forma_pagamento_id_venda", {"id_venda"}, nullptr},
        {"idx_vfp_disp_criado_nao_deletado_venda", {"id_dispositivo", "data_hora_criado", "id_venda"},
         "WHERE data_hora_deletado IS NULL"},
        {"idx_venda_item_complemento_item_id_venda_item", {"id_venda_item"}, nullptr},
        {"idx_venda_item_pagamento_parcela_id_venda_item", {"id_venda_item"}, nullptr},
        {"idx_venda_item_pagamento_parcela_id_composicao", {"id_venda_item_composicao"}, nullptr},
        {"idx_venda_item_composicao_id_venda_item", {"id_venda"}, nullptr},
    };
    for (const Indice& i : indices) {
        // Names the index in any failure, since the loop carries on after a failed expectation.
        SCOPED_TRACE(i.nome);
        EXPECT_EQ(TableLayoutChecks::indexColumns(*db(), i.nome), i.colunas);
        if (i.parcial) {
            // This is a literal text match, so the clause must keep the same spelling, case and
            // spacing in the create statement.
            EXPECT_TRUE(TableLayoutChecks::indexSql(*db(), i.nome).contains(i.parcial));
        }
    }
}

TEST_F(PdvSchemaTest, CashMovementsAreDeletedOnlyOnTheirDeviceWhileTheSessionIsOpen) {
    // Holds one table with the exact messages expected from it; they are compared in full, so
    // rewording a trigger's message means changing it here too.
    struct Movimento {
        const char* tabela;
        const char* outroDispositivo;
        const char* caixaFechado;
    };
    const Movimento movimentos[] = {
        {"sangria", "Não é possível excluir uma sangria de outro dispositivo.",
         "Não é possível excluir uma sangria de um caixa já fechado."},
        {"suprimento", "Não é possível excluir um suprimento de outro dispositivo.",
         "Não é possível excluir um suprimento de um caixa já fechado."},
    };
    // Opens a session on d1 at 08:00 on 1 December. data_fechamento is left out and stays null,
    // which leaves the session open.
    db()->execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) "
                  "VALUES ('c1', '2026-12-01T08:00:00', 'd1')");
    // Runs a statement and returns the text of the AppException it raises, or an empty string if
    // it succeeds. Other exception types pass through and fail the test.
    const auto refused = [this](const QString& sql) {
        try {
            db()->execute(sql);
        } catch (const AppException& e) {
            return e.text();
        }
        return QString();
    };
    for (const Movimento& m : movimentos) {
        SCOPED_TRACE(m.tabela);
        const QString tabela = QString::fromLatin1(m.tabela);
        // Both rows belong to d1: 'antes' dates from the day before the session opened, 'aberto'
        // from an hour after it. The table name also builds the key column, so sangria gives
        // id_sangria.
        for (const char* const row : {"('antes', '2026-11-30T10:00:00', 5, 'd1')", "('aberto', '2026-12-01T09:00:00', 5, 'd1')"})
            db()->execute(QStringLiteral("INSERT INTO %1 (id_%1, data_hora_criado, valor, id_dispositivo) VALUES %2")
                              .arg(tabela, QString::fromLatin1(row)));
        // Deleting here means stamping data_hora_deletado, so the rules act on an UPDATE. The
        // second placeholder takes an optional extra assignment, and the third the row's id.
        const QString excluir = QStringLiteral("UPDATE %1 SET data_hora_deletado = '2026-12-01T10:00:00'%2 WHERE id_%1 = '%3'");
        // The same UPDATE sets the device to d2, which is how a deletion from another device shows
        // up. It uses the row inside the open session, so the device is the only reason for
        // refusal, and it must run before that row is really deleted.
        EXPECT_EQ(refused(excluir.arg(tabela, ", id_dispositivo = 'd2'", "aberto")), QString::fromUtf8(m.outroDispositivo));
        // Here the device matches, but 30 November 10:00 is earlier than the opening at 1 December
        // 08:00, so the row counts as part of a closed session.
        EXPECT_EQ(refused(excluir.arg(tabela, "", "antes")), QString::fromUtf8(m.caixaFechado));
        EXPECT_EQ(refused(excluir.arg(tabela, "", "aberto")), QString());
        // Of the two rows only 'aberto' is stamped, which also shows that the refused updates left
        // nothing behind.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data_hora_deletado IS NOT NULL").arg(tabela)), 1);
    }
}

TEST_F(PdvSchemaTest, ChildRowsNeedTheirSaleAndFollowItsKey) {
    // The parent sale has to exist before its payment can be inserted.
    insertVenda("v1");
    db()->execute("INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, id_venda, forma_pagamento, valor) "
                  "VALUES ('f1', 'v1', 0, 10)");
    // Apart from its own id, this payment differs from the accepted one only in its sale, so the
    // missing parent is what gets it refused. SQLite enforces foreign keys only on connections
    // that switch them on, so this also depends on the fixture's connection doing so.
    EXPECT_THROW(db()->execute("INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, id_venda, "
                               "forma_pagamento, valor) VALUES ('f2', 'nao-existe', 0, 10)"),
                 AppException);
    // None of these three columns was given a value by the inserts, so what comes back is the
    // tables' defaults.
    const auto defaults = db()->rawQuery("SELECT v.versao, v.quantidade_rateio, f.valor_venda FROM venda v "
                                         "JOIN venda_forma_pagamento f USING (id_venda)");
    EXPECT_EQ(defaults[0]["versao"].toInt(), 1);
    EXPECT_EQ(defaults[0]["quantidade_rateio"].toInt(), 1);
    EXPECT_EQ(defaults[0]["valor_venda"].toDouble(), 0.0);

    // Changing the sale's key must carry over to its payment: f1 moves from v1 to v1-novo by
    // itself. Without a cascading update, the foreign key would refuse the change while the
    // payment still pointed at v1.
    db()->execute("UPDATE venda SET id_venda = 'v1-novo' WHERE id_venda = 'v1'");
    EXPECT_EQ(count("SELECT COUNT(*) FROM venda_forma_pagamento WHERE id_venda = 'v1-novo'"), 1);
}

}  // namespace pdv_schema_test
