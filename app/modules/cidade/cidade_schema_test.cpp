/*
 * Creates the city table alone in a test database and checks its column types, constraints and
 * defaults, and that creating it adds no rows.
 */
#include <gtest/gtest.h>

#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace cidade_schema_test {

class SchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {CidadeRepositoryLocal::create};
        return s;
    }
};

TEST_F(SchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    TableLayoutChecks::expectColumns(*db(), {
        {"cidade", "id_cidade", "TEXT", true, {}, true},
        {"cidade", "codigo_cidade", "INTEGER", true, {}},
        {"cidade", "descricao", "TEXT", true, {}},
        {"cidade", "sigla_estado", "TEXT", true, {}},
    });
}

// The municipalities are inserted by separate scripts, so rows added by the table's creator would
// come on top of those.
TEST_F(SchemaTest, CitiesAreLoadedLaterNotSeeded) { EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 0); }

}  // namespace cidade_schema_test
