/*
 * Creates the web service table in a test database and checks its columns and the rows it is
 * seeded with. The schema consists of that one creator, so each row counted was put there by the
 * repository's create(). Most checks count the rows that break a rule and expect 0.
 */
#include <gtest/gtest.h>

#include "app/modules/nfe_web_service_configuration/repositories/nfe_web_service_configuration_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/table_layout_checks.h"

namespace nfe_web_service_schema_test {

class NFeWebServiceSchemaTest : public DatabaseTest {
protected:
    // Hands the fixture the single table creator; the tests insert nothing themselves, so create()
    // has to both define the table and fill it.
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { NFeWebServiceConfigurationRepositoryLocal().create(b); }};
        return s;
    }
};

TEST_F(NFeWebServiceSchemaTest, ColumnsCarryTheirTypesAndConstraints) {
    TableLayoutChecks::expectColumns(*db(), {
        {"nfe_web_service", "id_nfe_web_service", "TEXT", true, {}, true},
        {"nfe_web_service", "modelo", "TEXT", true, {}},
        {"nfe_web_service", "ambiente", "INTEGER", true, {}},
        {"nfe_web_service", "endereco_qrcode", "TEXT", true, {}},
        {"nfe_web_service", "endereco_nfe_recepcao_evento_econf", "TEXT", true, {}},
        {"nfe_web_service", "proxy_api", "TEXT", false, {}},
        {"nfe_web_service", "endereco_nfe_ret_autorizacao", "TEXT", false, {}},
        {"nfe_web_service", "transmissao_sincrona", "INTEGER", false, {}},
    });
}

TEST_F(NFeWebServiceSchemaTest, SeedHoldsOneRowPerStateModelAndEnvironment) {
    // 108 is 27 states times 2 models times 2 environments.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service"), 108);
    // Joins the three values into one key, such as "55SP1". As many distinct keys as rows means
    // that no combination repeats; a null in any part would make the key null and lower the count.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT modelo || uf || ambiente) FROM nfe_web_service"), 108);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT id_nfe_web_service) FROM nfe_web_service"), 108);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service WHERE versao <> '4.00' OR transmissao_sincrona <> 1"), 0);
    // SQLite may keep text in an INTEGER column, so the declared type alone does not prove how the
    // values were stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service WHERE typeof(ambiente) <> 'integer'"), 0);
    // Empty fields: no proxy anywhere, empty text for the NF-e consultation addresses.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service WHERE proxy_api IS NOT NULL"), 0);
    // All rows of model 55, 27 states times 2 environments, hold empty text here and not null, in
    // keeping with the columns' NOT NULL rule.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nfe_web_service WHERE modelo = '55' AND endereco_qrcode = '' "
                    "AND endereco_danfe = ''"),
              54);
    // Only BA and SP (NF-e) and SC (NFC-e) offer the batch-result service.
    const auto ret = db()->rawQuery("SELECT DISTINCT modelo || uf AS k FROM nfe_web_service "
                                    "WHERE endereco_nfe_ret_autorizacao IS NOT NULL ORDER BY k");
    QStringList chaves;
    // DISTINCT folds the two environments into one key, and ORDER BY fixes the order that the list
    // comparison relies on.
    for (const auto& r : ret) chaves << r["k"].toString();
    EXPECT_EQ(chaves, QStringList({"55BA", "55SP", "65SC"}));
}

TEST_F(NFeWebServiceSchemaTest, EveryServiceEndpointIsHttps) {
    // Only the service endpoints are listed. Null addresses are skipped, but an empty text would
    // count as a failure, since it does not begin with the https prefix.
    for (const char* coluna : {"endereco_nfe_autorizacao", "endereco_nfe_consulta", "endereco_nfe_recepcao_evento",
                               "endereco_nfe_recepcao_evento_econf", "endereco_nfe_inutilizacao",
                               "endereco_nfe_ret_autorizacao", "endereco_dfe_consulta", "endereco_dfe_recepcao"}) {
        // Adds the column's name to a failure message, as the same check runs for each column.
        SCOPED_TRACE(coluna);
        // arg() fills both places marked %1; the lone percent sign before the quote is no marker
        // and stays as the LIKE wildcard.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM nfe_web_service WHERE %1 IS NOT NULL AND %1 NOT LIKE "
                                       "'https://%'")
                            .arg(coluna)),
                  0);
    }
    const auto sp = db()->rawQuery("SELECT endereco_nfe_autorizacao FROM nfe_web_service "
                                   "WHERE modelo = '55' AND uf = 'SP' AND ambiente = 1");
    // An assertion that stops the test, because the next line reads the first row and needs it to
    // exist.
    ASSERT_EQ(sp.size(), 1);
    EXPECT_TRUE(sp[0]["endereco_nfe_autorizacao"].toString().contains("fazenda.sp.gov.br"));
}

}  // namespace nfe_web_service_schema_test
