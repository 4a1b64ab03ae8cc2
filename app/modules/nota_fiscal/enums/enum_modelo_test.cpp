#include <gtest/gtest.h>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/nota_fiscal/enums/enum_modelo.h"

namespace {

std::optional<NfeConfigDto> configComNFeAutomatica(std::optional<bool> automatica) {
    NfeConfigDto config;
    config.emitirNFeAutomaticamenteParaPessoaJuridica = automatica;
    return config;
}

TEST(EnumModeloTest, SaleModelIsNFeOnlyForACnpjWithTheAutomaticIssueOn) {
    struct Case {
        const char* caso;
        std::optional<QString> documento;
        std::optional<NfeConfigDto> config;
        EnumModelo esperado;
    };
    const Case cases[] = {
        {"masked CNPJ, flag on", QStringLiteral("12.345.678/0001-95"), configComNFeAutomatica(true), EnumModelo::NFe},
        {"alphanumeric CNPJ", QStringLiteral("12.ABC.345/01DE-35"), configComNFeAutomatica(true), EnumModelo::NFe},
        {"CPF", QStringLiteral("123.456.789-09"), configComNFeAutomatica(true), EnumModelo::NFCe},
        {"flag off", QStringLiteral("12345678000195"), configComNFeAutomatica(false), EnumModelo::NFCe},
        {"flag absent", QStringLiteral("12345678000195"), configComNFeAutomatica(std::nullopt), EnumModelo::NFCe},
        {"no configuration", QStringLiteral("12345678000195"), std::nullopt, EnumModelo::NFCe},
        {"no document", std::nullopt, configComNFeAutomatica(true), EnumModelo::NFCe},
        {"13 digits", QStringLiteral("1234567800019"), configComNFeAutomatica(true), EnumModelo::NFCe},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumModeloHelper::getModeloByRegra(c.documento, c.config), c.esperado) << c.caso;
    }
}

TEST(EnumModeloTest, ModelsAreFoundByTheirNumberOrCodeText) {
    EXPECT_EQ(EnumModeloHelper::getByValue(55), EnumModelo::NFe);
    EXPECT_EQ(EnumModeloHelper::getByValue(65), EnumModelo::NFCe);
    EXPECT_FALSE(EnumModeloHelper::getByValue(59));
    EXPECT_FALSE(EnumModeloHelper::getByValue(std::nullopt));
    EXPECT_EQ(EnumModeloHelper::getByModelo(QStringLiteral("65")), EnumModelo::NFCe);
    EXPECT_FALSE(EnumModeloHelper::getByModelo(QStringLiteral("065")));
    EXPECT_EQ(EnumModeloHelper::modelo(EnumModelo::NFe), QStringLiteral("55"));
    EXPECT_EQ(EnumModeloHelper::descricao(EnumModelo::NFCe), QStringLiteral("NFC-e"));
}

}  // namespace
