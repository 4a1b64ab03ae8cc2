/*
 * Builds the table in a test database through NotaFiscalRepositoryLocal::create and checks the
 * layout that results, so a changed CREATE statement shows up here.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace nota_fiscal_schema_test {

class SchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { NotaFiscalRepositoryLocal().create(b); }};
        return s;
    }
};

TEST_F(SchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    // The flag after the type tells whether the column is NOT NULL, true for modelo and false for
    // n_rec; the last one, given for id_nota_fiscal alone, marks the primary key.
    TableLayoutChecks::expectColumns(*db(), {
        {"nota_fiscal", "id_nota_fiscal", "TEXT", true, {}, true},
        {"nota_fiscal", "modelo", "TEXT", true, {}},
        {"nota_fiscal", "chave_acesso", "TEXT", true, {}},
        {"nota_fiscal", "numero", "INTEGER", true, {}},
        {"nota_fiscal", "xml_enviado_autorizacao", "BLOB", false, {}},
        {"nota_fiscal", "situacao", "INTEGER", true, {}},
        {"nota_fiscal", "id_nota_fiscal_referenciada", "TEXT", false, {}},
        {"nota_fiscal", "n_rec", "TEXT", false, {}},
    });
}

TEST_F(SchemaTest, ReferencedDocumentIsIndexedAndNoForeignKeyLeaves) {
    EXPECT_EQ(TableLayoutChecks::indexColumns(*db(), "idx_nota_fiscal_id_nota_fiscal_referenciada"),
              QStringList{"id_nota_fiscal_referenciada"});
    EXPECT_TRUE(TableLayoutChecks::foreignKeys(*db(), "nota_fiscal").isEmpty());
    // A new column changes this count, and it also has to join the repository's reading and
    // writing code.
    EXPECT_EQ(TableLayoutChecks::columnNames(*db(), "nota_fiscal").size(), 28);
}

}  // namespace nota_fiscal_schema_test
