/*
 * Creates the administrative tables in a test database and checks the result through SQL, not
 * through the repositories' own reading code. The fixture only supplies the table creators; the
 * tests then look at the declared columns, at the rows present before anything is inserted, and at
 * the writes the database refuses. A change to one of these CREATE TABLE statements or seeds
 * therefore has to be matched by the expectations here.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/operadores/repositories/operador_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/repositories/log_autenticacao_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/login/repositories/login_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/pix_config/repositories/pix_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace administrativo_schema_test {

// Only tableCreators is filled in, so these tests see what the create methods produce; the
// repositories' createTrigger methods are not listed here.
class AdministrativoSchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        // A creator that is a static method is passed as it is; the others need an object, so a
        // lambda makes a temporary repository that lives just for the call. A table missing from
        // this list does not exist in the tests, and queries naming it would fail.
        s.tableCreators = {NcmConfigRepositoryLocal::create,        [](Batch& b) { ImpressoraConfigRepositoryLocal().create(b); },
                           SincronizacaoRepositoryLocal::create,    [](Batch& b) { FinanceiroConfigRepositoryLocal().create(b); },
                           [](Batch& b) { DispositivoClienteRepositoryLocal().create(b); }, [](Batch& b) { PixConfigRepositoryLocal().create(b); },
                           [](Batch& b) { OperadorRepositoryLocal().create(b); },         [](Batch& b) { PermissoesRepositoryLocal().create(b); },
                           [](Batch& b) { LoginRepositoryLocal().create(b); },            [](Batch& b) { LogAutenticacaoRepositoryLocal().create(b); },
                           [](Batch& b) { BalancaCheckoutConfigRepositoryLocal().create(b); }};
        return s;
    }
};

// Checks a selection of columns per table: ncm_config, for one, has more columns than the three
// listed here. A new column goes unnoticed by this list unless it is added to it.
TEST_F(AdministrativoSchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    // Defaults are written as text, "32" and not 32, and {} stands for a column without one. Only
    // id_sincronizacao sets the extra flag at the end.
    TableLayoutChecks::expectColumns(*db(), {
        {"ncm_config", "codigo_ncm", "TEXT", true, {}},
        {"ncm_config", "excecao", "TEXT", true, {}},
        {"ncm_config", "valor_tributos_municipal", "REAL", false, {}},
        {"impressora_config", "tipo_comunicacao_impressora", "INTEGER", true, {}},
        {"impressora_config", "numero_colunas", "INTEGER", true, "32"},
        {"impressora_config", "tamanho_bobina_impressora", "INTEGER", true, {}},
        {"impressora_config", "gaveta_modelo_impressora", "INTEGER", true, "0"},
        {"impressora_config", "gaveta_comando_abertura", "TEXT", false, {}},
        {"sincronizacao", "id_sincronizacao", "INTEGER", true, {}, true},
        {"sincronizacao", "operacao", "TEXT", false, {}},
        {"financeiro_config", "tipo_juros", "INTEGER", true, "0"},
        {"financeiro_config", "carencia", "INTEGER", true, "0"},
        {"dispositivo_cliente", "codigo_dispositivo", "INTEGER", true, "1"},
        {"dispositivo_cliente", "numero_serie_nfce", "INTEGER", false, {}},
        {"config_pix", "tipo_chave", "INTEGER", true, {}},
        {"config_pix", "caixa_habilitado", "INTEGER", true, "0"},
        {"operador", "senha", "TEXT", true, {}},
        {"operador", "comissao_percentual", "REAL", true, "0"},
        {"permissoes_operadores", "validar_reimpressao_ticket", "INTEGER", true, "1"},
        {"permissoes_operadores", "valor_maximo_desconto", "REAL", true, "0"},
        {"login", "id_operador", "TEXT", true, {}},
        {"log_autenticacao", "id_operador_autorizador", "TEXT", false, {}},
        {"log_autenticacao", "autorizada", "INTEGER", true, "0"},
        {"balanca_checkout_config", "habilitada", "INTEGER", true, "0"},
        {"balanca_checkout_config", "tempo_limite", "INTEGER", false, {}},
    });
    // These two tables are compared as whole lists, so a column added, removed, renamed or moved
    // fails the test, which the selection above would not show.
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "sincronizacao"),
              QStringList({"id_sincronizacao", "nome_entidade", "id_entidade", "operacao", "data_hora"}));
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "ncm_config"),
              QStringList({"id_ncm_config", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
                           "sigla_estado", "codigo_ncm", "excecao", "valor_tributos_nacional_federal",
                           "valor_tributos_importados_federal", "valor_tributos_estadual",
                           "valor_tributos_municipal"}));
}

// Nothing is inserted here: a row that is found was written while the tables were being created.
TEST_F(AdministrativoSchemaTest, OnlyTheFinancialSettingsAreSeededWithTheirDefaults) {
    const auto financeiro = db()->rawQuery("SELECT * FROM financeiro_config");
    // ASSERT and not EXPECT, because the lines below index row 0 and must not run on an empty
    // result.
    ASSERT_EQ(financeiro.size(), 1);
    // Only the length of the id is compared, so the test does not depend on which id the seed
    // produced.
    EXPECT_EQ(financeiro[0]["id_financeiro_config"].toString().size(), 36);
    EXPECT_FALSE(financeiro[0]["data_hora_criado"].isNull());
    for (const char* coluna : {"tipo_juros", "juros_percentual", "multa_percentual", "carencia"}) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(financeiro[0][coluna].toDouble(), 0.0);
        EXPECT_FALSE(financeiro[0][coluna].isNull());
    }
    for (const char* tabela : {"permissoes_operadores", "operador", "impressora_config", "config_pix",
                               "balanca_checkout_config", "ncm_config"}) {
        // The same assertion runs for several tables; the trace puts the table's name in the
        // failure message.
        SCOPED_TRACE(tabela);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), 0);
    }
}

// The accepted rows come first, so that each refusal can be put down to the one value that
// differs.
TEST_F(AdministrativoSchemaTest, OperatorRowsAreRequiredByLoginsAndAuthorisations) {
    db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Ana', 'ana', 'x', 1)");
    db()->execute("INSERT INTO login (id_login, id_operador, senha) VALUES ('l1', 'o1', 'x')");
    // Same columns as the accepted login, but 'ninguem' matches no operator. The database's
    // refusal surfaces as an AppException.
    EXPECT_THROW(db()->execute("INSERT INTO login (id_login, id_operador, senha) VALUES ('l2', 'ninguem', 'x')"),
                 AppException);
    // The logged-in operator 'o1' exists and only the authoriser is unknown, so it is that second
    // reference which is tested. The column is optional, yet a value given in it must name an
    // existing operator.
    EXPECT_THROW(db()->execute("INSERT INTO log_autenticacao (id_log_autenticacao, id_operador_logado, "
                               "id_operador_autorizador, tipo_autenticacao) VALUES ('a1', 'o1', 'ninguem', 1)"),
                 AppException);
    // Queue positions keep growing even after the queue is emptied.
    db()->execute("INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao) VALUES ('venda', 'v1', 'insert')");
    // Without AUTOINCREMENT, SQLite numbers from the highest id present, so an emptied table would
    // start at 1 again. Here the first row took 1, the table is emptied, and the next row must
    // take 2.
    db()->execute("DELETE FROM sincronizacao");
    db()->execute("INSERT INTO sincronizacao (nome_entidade, id_entidade, operacao) VALUES ('venda', 'v2', 'update')");
    // The query selects the id itself, not COUNT(*): one row is left, and 2 is its queue position.
    EXPECT_EQ(count("SELECT id_sincronizacao FROM sincronizacao"), 2);
}

}  // namespace administrativo_schema_test
