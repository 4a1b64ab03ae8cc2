#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"

#include <gtest/gtest.h>

#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace impressora_config_repository_local_test {

class ImpressoraConfigRepositoryLocalTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& b) { ImpressoraConfigRepositoryLocal().create(b); }};
        return s;
    }
};

ImpressoraConfigDto impressoraDeRede() {
    ImpressoraConfigDto config;
    BaseDtoFields base;
    base.generateInitialFields();
    config.base = base;
    config.tipoComunicacaoImpressora = EnumPrinterType::network;
    config.ipComunicacao = QStringLiteral("192.168.0.50:9100");
    config.numeroColunas = 48;
    config.tamanhoBobinaImpressora = 80;
    config.configuracao = EnumPrinterMode::modo1;
    config.impressoraHabilitada = true;
    return config;
}

TEST_F(ImpressoraConfigRepositoryLocalTest, ACustomDrawerCommandIsAskedForOnlyOfADrawerThatIsOn) {
    struct Case {
        const char* nome;
        bool impressoraHabilitada;
        bool gavetaHabilitada;
        std::optional<EnumGavetaDinheiroImpressora> modelo;
        QString comando;
        bool recusado;
    };
    const Case cases[] = {
        {"custom drawer on without a command", true, true, EnumGavetaDinheiroImpressora::personalizado, "  ", true},
        {"drawer on without a model counts as custom", true, true, std::nullopt, QString(), true},
        {"custom drawer on with its command", true, true, EnumGavetaDinheiroImpressora::personalizado, "27,112,0,25,250",
         false},
        {"a preset model brings its own command", true, true, EnumGavetaDinheiroImpressora::epson, QString(), false},
        {"no drawer: the screen's custom model asks nothing", true, false, EnumGavetaDinheiroImpressora::personalizado,
         QString(), false},
        {"a printer switched off is never checked", false, true, EnumGavetaDinheiroImpressora::personalizado, QString(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        ImpressoraConfigRepositoryLocal repository;
        db()->execute(QStringLiteral("DELETE FROM impressora_config"));
        ImpressoraConfigDto config = impressoraDeRede();
        config.impressoraHabilitada = c.impressoraHabilitada;
        config.gavetaDinheiroHabilitado = c.gavetaHabilitada;
        config.gavetaModeloImpressora = c.modelo;
        config.gavetaComandoAbertura = c.comando;
        if (c.recusado) {
            try {
                repository.save(config, false);
                ADD_FAILURE() << "saved";
            } catch (const AppException& e) {
                EXPECT_EQ(e.text(), QStringLiteral("Comando padrão da impressora é obrigatório."));
            }
            EXPECT_FALSE(repository.get()) << "nothing stored";
        } else {
            repository.save(config, false);
            ASSERT_TRUE(repository.get());
            EXPECT_EQ(repository.get()->gavetaComandoAbertura, c.comando);
        }
    }
}

}  // namespace impressora_config_repository_local_test
