/*
 * Tests the import in two ways: whole shipped files go into a database, and short handmade texts
 * go to the static reader, which needs none. The first shows that a table is replaced and its
 * source recorded, the second which rows are taken, skipped or refused. A last test feeds states
 * that cannot be loaded and checks that rates and settings stay as they were.
 */
#include "app/modules/administrativo/ncm_config/data_loader/ncm_config_data_loader.h"

#include <gtest/gtest.h>

#include "app/modules/app_config/testdata/app_config_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// ncm_config carries here only the loader's columns.
class NcmConfigDataLoaderTest : public AppConfigDatabaseTest {
protected:
    std::vector<TableCreator> otherTables() const override {
        return {[](Batch& b) {
            b.execute("CREATE TABLE ncm_config (id_ncm_config TEXT PRIMARY KEY NOT NULL, data_hora_criado TEXT, "
                      "data_hora_deletado TEXT, codigo_ncm TEXT, excecao TEXT, sigla_estado TEXT, "
                      "valor_tributos_nacional_federal REAL, valor_tributos_importados_federal REAL, "
                      "valor_tributos_estadual REAL, valor_tributos_municipal REAL)");
        }};
    }
};

TEST_F(NcmConfigDataLoaderTest, IbptaxTableOfAStateReplacesTheRatesAndKeepsItsSource) {
    // An old row that is in no state's file, so its disappearance proves the table was emptied
    // first.
    db()->execute("INSERT INTO ncm_config (id_ncm_config, codigo_ncm) VALUES ('velho', '99999999')");
    NcmConfigDataLoader loader(*appConfigService);
    loader.updateIbptaxFromCsvFile("SP");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 11089);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE id_ncm_config = 'velho'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE length(codigo_ncm) <> 8 OR sigla_estado <> 'SP'"), 0);
    // A rate stored as null or as text that is not a number would be counted here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE typeof(valor_tributos_estadual) <> 'real'"), 0);
    EXPECT_EQ(appConfigService->get()->fonteNcm, "IBPT/empresometro.com.br");
    // A second state replaces the first: the total stays at 11089 instead of doubling, and all
    // rows carry the new state.
    loader.updateIbptaxFromCsvFile("AC");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 11089);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE sigla_estado = 'AC'"), 11089);
}

TEST_F(NcmConfigDataLoaderTest, IbptaxRowRules) {
    const QByteArray header = "codigo;ex;tipo;descricao;nf;if;est;mun;vi;vf;chave;versao;fonte\n";
    // The header is put before each body because the reader drops the first line unseen.
    const auto ler = [&](const QByteArray& body) { return NcmConfigDataLoader::ler(header + body, "SP"); };
    // 9- and 10-character codes and rows missing a rate are skipped; the source is the first row's.
    const auto leitura = ler("123456789;;1;d;1;2;3;4;a;b;c;v;F0\n1234567890;;1;d;1;2;3;4;a;b;c;v;F0\n"
                             "11111111;;0;d;1;;3;4;a;b;c;v;F0\n22222222;01;0;d\x85;1.5;2;3;4;a;b;c;v;F1\n"
                             "33333333;;0;d;1;2;3;4;a;b;c;v;F2\n");
    ASSERT_EQ(leitura.comandos.size(), 1);
    // Of the five rows, two are left with nine values each, so one command carries 18 arguments.
    EXPECT_EQ(leitura.comandos.first().arguments.size(), 2 * 9);
    // The three rows with F0 are skipped, which makes 22222222 the first one taken.
    EXPECT_EQ(leitura.fonte, "F1");
    // Arguments 0 to 4 are the id, time, code, exception and state, so 5 is the first rate.
    EXPECT_EQ(leitura.comandos.first().arguments[5].toDouble(), 1.5);

    // The short code is skipped before the missing fields matter; the eight-character code on the
    // next line gets as far as the field count and throws.
    EXPECT_TRUE(ler("123;;0;d\n").comandos.isEmpty());
    EXPECT_THROW(ler("44444444;;0;d;1;2\n"), FormatException);
    try {
        ler("44444444;;0;d;1,5;2;3;4;a;b;c;v;F\n");
        FAIL();
    } catch (const FormatException& e) {
        EXPECT_EQ(e.message(), "Invalid double: 1,5");
    }
    // Without even a header the file counts as not found, unlike one whose rows are all skipped,
    // which gives no commands.
    EXPECT_THROW(NcmConfigDataLoader::ler("", "SP"), AppException);
}

TEST_F(NcmConfigDataLoaderTest, UnusableOrUnknownFilesLeaveTheTableAndSettingsAlone) {
    db()->execute("INSERT INTO ncm_config (id_ncm_config, codigo_ncm) VALUES ('velho', '99999999')");
    NcmConfigDataLoader loader(*appConfigService);
    // These fail at different points: the null state at the first test, "../x" for its four
    // characters, and "ZZ" passes both tests and fails when its file is loaded.
    for (const QString& uf : {QString(), QString("ZZ"), QString("../x")})
        EXPECT_THROW(loader.updateIbptaxFromCsvFile(uf), AppException) << uf.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 1);
    // Still null, because the source is written only after a successful replacement.
    EXPECT_TRUE(appConfigService->get()->fonteNcm.isNull());
}

}  // namespace
