/*
 * Checks the municipality loader and the chunking of seed statements against a real table. The
 * scripts are copied into a Batch, committed through the fixture's database and then counted with
 * SQL, so parsing, binding and replacing are tested together.
 */
#include <gtest/gtest.h>

#include "app/shared/data_loader/cidade_data_loader.h"
#include "app/shared/data_loader/seed_csv.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// cidade belongs to its feature; here it carries only the loader's columns.
class DataLoaderTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) {
            b.execute("CREATE TABLE cidade (id_cidade TEXT PRIMARY KEY NOT NULL, data_hora_criado TEXT, "
                      "codigo_cidade INTEGER, descricao TEXT, sigla_estado TEXT)");
        }};
        return s;
    }
};

TEST_F(DataLoaderTest, ShippedMunicipalitiesLoadWithoutApostrophes) {
    const auto scripts = CidadeDataLoader::getScriptsInsertCidadesFromCsvFile();
    ASSERT_EQ(scripts.size(), 12);  // 5,571 rows in chunks of 500
    Batch batch;
    for (const auto& s : scripts) batch.execute(s.sql, s.arguments);
    db()->commit(batch);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 5571);
    // In SQL a doubled apostrophe inside a literal is one apostrophe, so this looks for names that
    // still hold one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE descricao LIKE '%''%'"), 0);
    // A row named 'descricao' would mean the header line had been loaded as data.
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE descricao = 'descricao'"), 0);
    const SqlRow sp = db()->rawQuery("SELECT * FROM cidade WHERE codigo_cidade = 3550308").first();
    EXPECT_EQ(sp.value("descricao").toString(), "São Paulo");
    EXPECT_EQ(sp.value("sigla_estado").toString(), "SP");
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE descricao = 'Alta Floresta DOeste'"), 1);
    // Loading twice replaces, never duplicates.
    db()->commit(batch);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 5571);
}

TEST_F(DataLoaderTest, MunicipalityRowsAreFilteredAndValuesBound) {
    // Only c1 and c5 survive: the second row has no id, c3's code is not a number and c4 has no
    // name. The text of c5 looks like SQL but travels as a bound value, so it is stored as a name
    // and the table is still there to be counted.
    const auto scripts = CidadeDataLoader::scriptsFromCsv(
        "id,uf,codigo,nome\r\nc1,SP,1,Pau D'Alho\r\n,SP,2,Sem id\nc3,SP,x,Sem codigo\nc4,SP,4,\n"
        "c5,SP,5,'); DROP TABLE cidade; --\n");
    ASSERT_EQ(scripts.size(), 1);
    // The name must be among the arguments, never in the statement's text.
    EXPECT_FALSE(scripts.first().sql.contains("Alho"));
    Batch batch;
    batch.execute(scripts.first().sql, scripts.first().arguments);
    db()->commit(batch);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade WHERE descricao = 'Pau DAlho'"), 1);
    // Two fields are fewer than the four required, so the whole text is refused.
    EXPECT_THROW(CidadeDataLoader::scriptsFromCsv("h\nc1,SP\n"), AppException);
    EXPECT_THROW(CidadeDataLoader::scriptsFromCsv(""), AppException);
}

TEST_F(DataLoaderTest, TwelveHundredRowsMakeChunksOf500500And200) {
    QList<QVariantList> rows;
    for (int i = 0; i < 1200; ++i) rows.append({QString::number(i)});
    QList<int> sizes;
    // With one column per row, the number of arguments equals the number of rows in the chunk.
    for (const auto& e : SeedCsv::comandos("t", {"a"}, rows)) sizes << int(e.arguments.size());
    EXPECT_EQ(sizes, (QList<int>{500, 500, 200}));
}

}  // namespace
