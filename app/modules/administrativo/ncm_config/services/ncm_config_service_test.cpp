/*
 * Runs NcmConfigService against real local repositories and the shipped tax table, and checks the
 * outcome by counting rows and reading the table's source in the configuration. The fixture seeds
 * one city; each test then adds the company and the old row it needs before it calls the service.
 * Loads are tried both through initializeData, which swallows errors, and through fillNcmConfig,
 * which throws them.
 */
#include "app/modules/administrativo/ncm_config/services/ncm_config_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/app_config/testdata/app_config_database_test.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"

namespace {

// The shipped IBPTax table of São Paulo has this many NCM rows.
constexpr qint64 kLinhasSP = 11089;

class NcmConfigServiceTest : public AppConfigDatabaseTest {
protected:
    // The city 'c-sp' comes with its table, so a company that points to it resolves to the state
    // 'SP'.
    std::vector<TableCreator> otherTables() const override {
        return {[](Batch& b) {
                    CidadeRepositoryLocal::create(b);
                    b.execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                              "VALUES ('c-sp', 3550308, 'São Paulo', 'SP')");
                },
                [](Batch& b) { NcmConfigRepositoryLocal::create(b); },
                [](Batch& b) { DadosEmpresaRepositoryLocal().create(b); }};
    }
    // `idCidade` null: a company without a city.
    void empresa(const QString& idCidade) {
        db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome, id_cidade) "
                      "VALUES ('e1', '12345678000195', 'Loja', ?)",
                      {idCidade.isNull() ? QVariant() : QVariant(idCidade)});
    }
    // The row differs from the shipped SP data in state and id, so a test can tell whether it
    // survived a load. With `deletada` it carries a deletion time and counts as soft-deleted.
    void linhaAntiga(bool deletada) {
        db()->execute("INSERT INTO ncm_config (id_ncm_config, sigla_estado, codigo_ncm, excecao, data_hora_deletado) "
                      "VALUES ('velho', 'AC', '99999999', '', ?)",
                      {deletada ? QVariant("2026-01-01T00:00:00") : QVariant()});
    }
    std::optional<AppConfigDto> config() { return appConfigService->get(); }

    // The product service stays at its null default, so tests on this fixture must not call
    // alterarNcm or buscarProdutosNcmInvalido.
    NcmConfigService service{std::make_shared<NcmConfigRepositoryLocal>(), appConfigService,
                             std::make_shared<DadosEmpresaRepositoryLocal>()};
};

TEST_F(NcmConfigServiceTest, FirstStartLoadsTheTableOfTheCompanysState) {
    empresa("c-sp");
    service.initializeData();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), kLinhasSP);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE sigla_estado <> 'SP'"), 0);
    EXPECT_EQ(config()->fonteNcm, "IBPT/empresometro.com.br");
}

TEST_F(NcmConfigServiceTest, OnlyASoftDeletedRowCountsAsAnEmptyTable) {
    empresa("c-sp");
    linhaAntiga(true);
    service.initializeData();
    // The count has no filter on deletion, so the old row must be physically gone: had it stayed,
    // the total would be 11090.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), kLinhasSP);
}

TEST_F(NcmConfigServiceTest, NothingIsLoadedWithoutAnEmptyTableOrAKnownState) {
    struct Case {
        const char* name;
        bool linhaViva;
        QString idCidade;
        bool comEmpresa;
    };
    // The first case has a known state but a filled table; the other two have an empty table but
    // no state.
    const Case cases[] = {
        {"live row of another state", true, "c-sp", true},
        {"no company", false, "c-sp", false},
        {"company without a city", false, QString(), true},
    };
    for (const Case& c : cases) {
        // The cases share one database, so each starts by clearing what the one before it left.
        db()->execute("DELETE FROM ncm_config");
        db()->execute("DELETE FROM dados_empresa");
        if (c.linhaViva) linhaAntiga(false);
        if (c.comEmpresa) empresa(c.idCidade);
        service.initializeData();
        EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), c.linhaViva ? 1 : 0) << c.name;
        EXPECT_TRUE(config()->fonteNcm.isNull()) << c.name;
    }
    // These cases end in early returns, not in caught exceptions, so no error may be logged.
    EXPECT_FALSE(logText().contains("Erro")) << logText().toStdString();
}

TEST_F(NcmConfigServiceTest, AFailedReloadKeepsTheFormerRatesWhole) {
    linhaAntiga(false);
    // A row late in the file fails, after thousands of rows were written in the same run.
    db()->execute("CREATE TRIGGER ncm_falha BEFORE INSERT ON ncm_config WHEN NEW.codigo_ncm = '97069000' "
                  "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");
    EXPECT_THROW(service.fillNcmConfig("SP"), AppException);
    // One row means that both the removal of the old row and the thousands of inserts before the
    // failure were undone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE id_ncm_config = 'velho'"), 1);
    EXPECT_TRUE(config()->fonteNcm.isNull());

    // At start-up the same failure only reaches the log.
    db()->execute("DELETE FROM ncm_config");
    // With the live row gone and a state known, initializeData passes both early returns and meets
    // the trigger, which is still in place.
    empresa("c-sp");
    EXPECT_NO_THROW(service.initializeData());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), 0);
    EXPECT_TRUE(logText().contains("falha simulada")) << logText().toStdString();
}

TEST_F(NcmConfigServiceTest, AStateChangeReplacesTheTableAndAMissingStateIsRefused) {
    linhaAntiga(false);
    service.fillNcmConfig("SP");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config WHERE id_ncm_config = 'velho'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), kLinhasSP);
    try {
        service.fillNcmConfig(QString());
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Não foi possível encontrar a UF.");
    }
    // The refused call came after a full load, so an unchanged count shows that the refusal
    // happens before anything is deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ncm_config"), kLinhasSP);
}

}  // namespace
