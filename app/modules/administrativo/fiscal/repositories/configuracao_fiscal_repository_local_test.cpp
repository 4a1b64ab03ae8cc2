#include <gtest/gtest.h>

#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace configuracao_fiscal_repository_test {

class ConfiguracaoFiscalRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoFiscalRepositoryLocal().create(batch); }};
        return schema;
    }
    ConfiguracaoFiscalService service{std::make_shared<ConfiguracaoFiscalRepositoryLocal>()};
};

TEST_F(ConfiguracaoFiscalRepositoryTest, NewDatabaseHasTheDefaultRules) {
    const std::optional<ConfiguracaoFiscalDto> config = service.get();
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->sitTribIcms && config->sitTribPisCofins);
    EXPECT_EQ(config->sitTribIcms->codigo, "500");
    EXPECT_TRUE(config->sitTribIcms->substituicaoTributaria);
    EXPECT_EQ(config->sitTribPisCofins->codigo, "99");
    EXPECT_EQ(config->cClassTrib, "000001");
    EXPECT_DOUBLE_EQ(config->pIbsUf.value_or(-1), 0.1);
    EXPECT_DOUBLE_EQ(config->pCbs.value_or(-1), 0.9);
    EXPECT_FALSE(config->pRedBcEfetIcms || config->pAliqEfetIcms || config->pRedAliqIbsUf || config->pRedAliqCbs);
}

TEST_F(ConfiguracaoFiscalRepositoryTest, ChangedRulesAreReadBack) {
    ConfiguracaoFiscalDto config = *service.get();
    config.sitTribIcms = SituacaoTributariaIcmsDto::getByCodigo("102");
    config.sitTribPisCofins = SituacaoTributariaPisCofinsDto::getByCodigo("07");
    config.pRedBcEfetIcms = 12.5;
    config.pAliqEfetIcms = 18;
    config.pRedAliqCbs = 60;
    config.pIbsUf = std::nullopt;
    service.saveOrUpdate(config);

    const ConfiguracaoFiscalDto back = *service.get();
    EXPECT_EQ(back.sitTribIcms->codigo, "102");
    EXPECT_FALSE(back.sitTribIcms->substituicaoTributaria);
    EXPECT_EQ(back.sitTribPisCofins->descricao, "Operação Isenta da Contribuição");
    EXPECT_DOUBLE_EQ(*back.pRedBcEfetIcms, 12.5);
    EXPECT_DOUBLE_EQ(*back.pAliqEfetIcms, 18);
    EXPECT_DOUBLE_EQ(*back.pRedAliqCbs, 60);
    EXPECT_FALSE(back.pIbsUf);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_fiscal"), 1);
}

TEST_F(ConfiguracaoFiscalRepositoryTest, CodesOutsideTheTablesAreRefused) {
    struct Case {
        const char* sql;
        const char* message;
    };
    const Case cases[] = {
        {"UPDATE config_fiscal SET cst_icms = '101'", "Situação tributária de ICMS não encontrada"},
        {"UPDATE config_fiscal SET cst_icms = '500', cst_pis_cofins = '1'", "Situação tributária não encontrada"},
    };
    for (const Case& c : cases) {
        db()->execute(c.sql);
        try {
            service.get();
            ADD_FAILURE() << c.sql;
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_FALSE(SituacaoTributariaPisCofinsDto::getByCodigoOrNull("1"));
    EXPECT_EQ(SituacaoTributariaIcmsDto::getByCodigo("500").display().left(6), "500 - ");
}

}  // namespace configuracao_fiscal_repository_test
