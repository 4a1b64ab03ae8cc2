/*
 * Builds a database from the table creators of three delivery repositories and checks the tables
 * they leave behind. One test compares the types, constraints and defaults of chosen columns, the
 * other the full column list of the sync table. Both work on the fixture's database, so a change
 * to a creator shows up here.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/repositories/sincronizacao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace integracoes_schema_test {

class SchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        // The second creator is a member function, so a lambda calls it on a temporary repository.
        s.tableCreators = {IntegracoesPedidoErrorRepositoryLocal::create, [](Batch& batch) { TaxaDeliveryRepositoryLocal().create(batch); },
                           SincronizacaoIFoodRepositoryLocal::create};
        return s;
    }
};

TEST_F(SchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    TableLayoutChecks::expectColumns(*db(), {
        {"integracoes_pedido_error", "id_pedido", "TEXT", true, {}},
        {"integracoes_pedido_error", "integrador", "INTEGER", true, {}},
        {"integracoes_pedido_error", "json", "TEXT", true, {}},
        {"taxa_delivery", "nome", "TEXT", true, {}},
        {"taxa_delivery", "valor", "REAL", true, "0"},
        {"sincronizacao_ifood", "id_sincronizacao_ifood", "INTEGER", true, {}, true},
        {"sincronizacao_ifood", "nome_entidade", "TEXT", true, {}},
    });
}

TEST_F(SchemaTest, MenuQueueHasNoBaseColumns) {
    // An ordered comparison of the names: a column added, dropped or moved fails it.
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "sincronizacao_ifood"),
              QStringList({"id_sincronizacao_ifood", "nome_entidade", "id_entidade"}));
}

}  // namespace integracoes_schema_test
