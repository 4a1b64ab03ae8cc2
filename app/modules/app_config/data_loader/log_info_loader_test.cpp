/*
 * Checks the usage summary against databases filled by hand. LogInfoLoaderTest creates the
 * summary's tables in a test schema, inserts rows with plain SQL and runs a new loader over them,
 * so a test can change rows and fetch again. Its expectations fix the key order, what counts as
 * enabled and how times and counts are reported. LogInfoLoaderArquivoTest runs on the
 * application's own database instead and looks at SQLite's query plan, not at the summary.
 */
#include "app/modules/app_config/data_loader/log_info_loader.h"

#include <gtest/gtest.h>

#include "app/modules/app_config/testdata/usage_summary_tables.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/testdata/app_database_test.h"

namespace {

// "serial" and "serialDispositivo" differ on purpose: the summary's serialDispositivo is expected
// to be "app-serial", so a loader that picked up "hw" would fail the first test.
const nlohmann::ordered_json kDeviceInfo = {
    {"operationalSystem", "Qt 6.4"}, {"appVersion", "20.4.1"}, {"serial", "app-serial"}, {"serialDispositivo", "hw"}};

class LogInfoLoaderTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back(criarTabelasResumoDeUso);
        return s;
    }

    // A new loader for each call, so a second fetch() in the same test reflects the rows as they
    // are by then and carries nothing over from the first.
    nlohmann::ordered_json fetch() {
        return LogInfoLoader(kDeviceInfo, std::make_shared<DadosEmpresaRepositoryLocal>()).fetch();
    }
};

TEST_F(LogInfoLoaderTest, EmptyDeviceGivesEmptyTextsFalseFlagsAndNoCounts) {
    const auto map = fetch();
    const nlohmann::ordered_json expected = {
        {"appVersion", "20.4.1"},      {"operationalSystem", "Qt 6.4"}, {"serialDispositivo", "app-serial"},
        {"cnpj", ""},                  {"nfceHabilitado", false},       {"nfeConfigurado", false},
        {"ifoodHabilitado", false},    {"qrCodePixHabilitado", false},  {"impressoraHabilitado", false},
        {"deliveryUltimo", ""},        {"pixUltimo", ""},               {"atendimentoUltimaVenda", ""},
        {"mesasComandasHabilitado", false}, {"qtdMesasCadastradas", nullptr}, {"qtdComandasCadastradas", nullptr}};
    // Comparing the dumped text is stricter than comparing objects: a renamed, missing, extra or
    // moved key changes the string.
    EXPECT_EQ(map.dump(), expected.dump());  // keys and their order too

    // Without device information the shell's texts are empty, never missing.
    const auto semDevice = LogInfoLoader({}, std::make_shared<DadosEmpresaRepositoryLocal>()).fetch();
    EXPECT_EQ(semDevice["appVersion"], "");
    EXPECT_EQ(semDevice["serialDispositivo"], "");
}

TEST_F(LogInfoLoaderTest, FlagsComeFromTheLiveSettingsRows) {
    // The identifier contains letters, so it has to travel as text: any conversion to a number
    // would lose it.
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj) VALUES ('e', '12ABC34501DE35')");
    db()->execute("INSERT INTO config_nfe (id, nfc_habilitada, ultimo_numero_nfe) VALUES ('n', 1, 0)");
    db()->execute("INSERT INTO config_ifood (id, ifood_habilitado) VALUES ('i', 1)");
    // A deleted PIX row is no setting.
    db()->execute("INSERT INTO config_pix (id, data_hora_deletado, caixa_habilitado) VALUES ('p', '2026-01-01', 1)");
    db()->execute("INSERT INTO impressora_config (id, impressora_habilitada) VALUES ('m', 1)");

    auto map = fetch();
    EXPECT_EQ(map["cnpj"], "12ABC34501DE35");
    EXPECT_TRUE(map["nfceHabilitado"]);
    EXPECT_FALSE(map["nfeConfigurado"]);  // NFC-e on, but no NF-e number yet
    EXPECT_TRUE(map["ifoodHabilitado"]);
    EXPECT_FALSE(map["qrCodePixHabilitado"]);
    EXPECT_TRUE(map["impressoraHabilitado"]);

    // The two NF-e conditions are tried one at a time: enabled with number 0 gives false, enabled
    // with 15 gives true, and disabled with 15 still stored gives false again.
    db()->execute("UPDATE config_nfe SET ultimo_numero_nfe = 15");
    EXPECT_TRUE(fetch()["nfeConfigurado"]);
    db()->execute("UPDATE config_nfe SET nfc_habilitada = 0");
    map = fetch();
    EXPECT_FALSE(map["nfceHabilitado"]);
    EXPECT_FALSE(map["nfeConfigurado"]);
}

TEST_F(LogInfoLoaderTest, LastUseTimesTakeTheNewestRowDeletedOnesIncluded) {
    // Kind 2 is expected as delivery and 3 as table service. v3 is the newest sale of all but has
    // kind 1, so it must not show up in either time.
    db()->execute("INSERT INTO venda (id, data_hora_criado, tipo_venda) VALUES "
                  "('v1', '2026-03-10T09:00:00.000', 2), "
                  "('v2', '2026-03-15T14:25:30.123', 3), "
                  "('v3', '2026-03-20T08:00:00.000', 1)");
    // The newest delivery sale is a deleted one.
    db()->execute("INSERT INTO venda (id, data_hora_criado, data_hora_deletado, tipo_venda) VALUES "
                  "('v4', '2026-03-12T18:45:00.500', '2026-03-12T19:00:00.000', 2)");
    // The later payment f2 has another form, so the PIX time must stay that of f1.
    db()->execute("INSERT INTO venda_forma_pagamento (id, data_hora_criado, forma_pagamento) VALUES "
                  "('f1', '2026-02-01T10:00:00.000', 3), ('f2', '2026-02-02T10:00:00.000', 0)");

    const auto map = fetch();
    // This is the creation time of v4, not its deletion at 19:00, and the "T" of the stored text
    // has become a space.
    EXPECT_EQ(map["deliveryUltimo"], "2026-03-12 18:45:00.500");
    EXPECT_EQ(map["atendimentoUltimaVenda"], "2026-03-15 14:25:30.123");
    EXPECT_EQ(map["pixUltimo"], "2026-02-01 10:00:00.000");
}

// On the application's file the last table sale, the last delivery and the last PIX are each
// the newest entry of an index: reading through every sale and payment instead held the shared
// connection for most of a second on a shop's year of sales, and the counter waited behind it.
class LogInfoLoaderArquivoTest : public AppDatabaseTest {};

TEST_F(LogInfoLoaderArquivoTest, TheLastUseTimesAreTheNewestEntryOfAnIndex) {
    for (const auto& [tabela, coluna] : {std::pair{"venda", "tipo_venda"}, std::pair{"venda_forma_pagamento", "forma_pagamento"}}) {
        SCOPED_TRACE(tabela);
        QStringList plano;
        // The statement is written out here and not taken from LogInfoLoader, so a changed look-up
        // there needs the same change here. Table and column names cannot be bound as parameters,
        // hence the arg() calls; EXPLAIN QUERY PLAN returns the plan and no sales.
        for (const SqlRow& linha : db()->rawQuery(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE %2 = ? "
                                                                 "ORDER BY data_hora_criado DESC LIMIT 1")
                                                      .arg(QLatin1String(tabela), QLatin1String(coluna)),
                                                  {3}))
            plano << linha.value(QStringLiteral("detail")).toString();
        const QString texto = plano.join(QLatin1Char('\n'));
        // SEARCH means SQLite jumps to the matching entries through an index; reading the whole
        // table would be reported as SCAN.
        EXPECT_TRUE(texto.startsWith(QStringLiteral("SEARCH %1 USING INDEX").arg(QLatin1String(tabela)))) << texto.toStdString();
        // A temporary B-tree would mean a separate sort of all matches. Without one, the index
        // already delivers them by data_hora_criado and LIMIT 1 can stop at the first.
        EXPECT_FALSE(texto.contains(QStringLiteral("TEMP B-TREE"))) << texto.toStdString();
    }
}

TEST_F(LogInfoLoaderTest, CountsOnlyLiveTablesOrTabsOfTheServiceKind) {
    for (int i = 1; i <= 15; ++i) {
        // Numbers 13 to 15 get a deletion time and the others NULL, which leaves 12 live tables.
        db()->execute("INSERT INTO mesa_config (id_mesa_config, numero, data_hora_deletado) VALUES (?, ?, ?)",
                      {QStringLiteral("m%1").arg(i), i, i > 12 ? QVariant("2026-01-01") : QVariant()});
    }
    db()->execute("INSERT INTO comanda_config (id_comanda_config, numero) VALUES ('c1', 1), ('c2', 2)");
    db()->execute("INSERT INTO config_mesas_comandas (id_config_mesas_comandas, habilitado, tipo_atendimento) "
                  "VALUES ('cfg', 1, 0)");

    auto map = fetch();
    EXPECT_TRUE(map["mesasComandasHabilitado"]);
    EXPECT_EQ(map["qtdMesasCadastradas"], 12);
    // Two tabs exist, but with service kind 0 their count is reported as null, not as 2 or 0.
    EXPECT_TRUE(map["qtdComandasCadastradas"].is_null());

    // Kind and switch change together: the tabs are still counted while the feature is off, so the
    // count follows the kind alone.
    db()->execute("UPDATE config_mesas_comandas SET tipo_atendimento = 1, habilitado = 0");
    map = fetch();
    EXPECT_FALSE(map["mesasComandasHabilitado"]);
    EXPECT_TRUE(map["qtdMesasCadastradas"].is_null());
    EXPECT_EQ(map["qtdComandasCadastradas"], 2);
}

}  // namespace
