/*
 * Checks the customer table that ClienteRepositoryLocal creates: the layout of four of its
 * columns, and that the database refuses a row without a name.
 */
#include <gtest/gtest.h>

#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace cliente_schema_test {

class SchemaTest : public DatabaseTest {
protected:
    // Only the customer table is created, so these tests depend on no other repository's tables.
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { ClienteRepositoryLocal().create(b); }};
        return s;
    }
};

TEST_F(SchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    TableLayoutChecks::expectColumns(*db(), {
        {"cliente", "id_cliente", "TEXT", true, {}, true},
        {"cliente", "nome", "TEXT", true, {}},
        {"cliente", "cpf", "TEXT", false, {}},
        {"cliente", "inscricao_estadual", "TEXT", false, {}},
    });
}

TEST_F(SchemaTest, NameIsRequired) {
    // The id is given so that it cannot be the missing value behind the error.
    EXPECT_THROW(db()->execute("INSERT INTO cliente (id_cliente) VALUES ('c1')"), AppException);
}

}  // namespace cliente_schema_test
