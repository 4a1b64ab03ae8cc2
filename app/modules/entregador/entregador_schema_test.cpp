/*
 * Creates the driver table in a test database and checks the types, constraints and defaults of
 * some of its columns.
 */
#include <gtest/gtest.h>

#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace entregador_schema_test {

class SchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {EntregadorRepositoryLocal::criarTabela};
        return s;
    }
};

// `rovix_habilitado` is expected to be 0 by default, so a driver inserted without it has the
// switch off; `id_vinculacao` has to accept null for unlinked drivers.
TEST_F(SchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    TableLayoutChecks::expectColumns(*db(), {
        {"entregador", "id_entregador", "TEXT", true, {}, true},
        {"entregador", "nome", "TEXT", true, {}},
        {"entregador", "id_vinculacao", "TEXT", false, {}},
        {"entregador", "rovix_habilitado", "INTEGER", true, "0"},
    });
}

}  // namespace entregador_schema_test
