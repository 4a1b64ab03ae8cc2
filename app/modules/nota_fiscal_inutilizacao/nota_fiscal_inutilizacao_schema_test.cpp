/*
 * Runs the repository's own `create` as the sole table creator of a test database and compares the
 * resulting columns with a list written out by hand. A change of a column's type or nullability in
 * the repository must therefore be repeated here.
 */
#include <gtest/gtest.h>

#include "app/modules/nota_fiscal_inutilizacao/repositories/nota_fiscal_inutilizacao_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace nota_fiscal_inutilizacao_schema_test {

class SchemaTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { NotaFiscalInutilizacaoRepositoryLocal().create(b); }};
        return s;
    }
};

TEST_F(SchemaTest, ColumnsCarryTheirTypesConstraintsAndDefaults) {
    // Each row gives table, column, type and whether NOT NULL is expected. Just `xml_retornado`
    // and `protocolo` may be null.
    TableLayoutChecks::expectColumns(*db(), {
        {"nota_fiscal_inutilizacao", "id_nota_fiscal_inutilizacao", "TEXT", true, {}, true},
        {"nota_fiscal_inutilizacao", "numeracao_inicial", "INTEGER", true, {}},
        {"nota_fiscal_inutilizacao", "modelo", "INTEGER", true, {}},
        {"nota_fiscal_inutilizacao", "justificativa", "TEXT", true, {}},
        {"nota_fiscal_inutilizacao", "xml_retornado", "BLOB", false, {}},
        {"nota_fiscal_inutilizacao", "protocolo", "INTEGER", false, {}},
        {"nota_fiscal_inutilizacao", "id_dispositivo", "TEXT", true, {}},
    });
}

}  // namespace nota_fiscal_inutilizacao_schema_test
