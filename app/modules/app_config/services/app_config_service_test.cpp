#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/app_config/testdata/app_config_database_test.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/modules/app_config/testdata/usage_summary_tables.h"
#include "testing/loopback_http_server.h"

namespace {

class AppConfigTest : public AppConfigDatabaseTest {
protected:
    std::vector<TableCreator> otherTables() const override {
        return {[](Batch& b) { DadosEmpresaRepositoryLocal().create(b); }};
    }
};

TEST_F(AppConfigTest, NewDatabaseHoldsOneRowWithTheCounterDefaults) {
    EXPECT_EQ(count("SELECT COUNT(*) FROM app_config"), 1);
    const SqlRow row = db()->rawQuery("SELECT * FROM app_config").first();
    EXPECT_EQ(row.value("solicitar_cpf").toInt(), 1);
    EXPECT_EQ(row.value("exibir_produtos_pdv_em_grid").toInt(), 1);
    EXPECT_EQ(row.value("pagina_principal_pdv").toInt(), 0);
    EXPECT_EQ(row.value("forma_pagamento_padrao").toInt(), 0);
    EXPECT_EQ(row.value("formas_pagamento_pdv_habilitadas").toString(), "[0,1,4,5,6,2,3]");
    EXPECT_FALSE(row.value("serial_aplicativo").toString().isEmpty());
    // The built-in notes are this build's: a first start that cannot reach the version service
    // is held to no minimum above itself, and does not show its own notes as news.
    EXPECT_EQ(row.value("versao_minima").toString(), DeviceInfoPluginBase::instance().appVersion());
    EXPECT_EQ(row.value("ultimo_historico_versoes_exibido").toString(), DeviceInfoPluginBase::instance().appVersion());

    const auto config = appConfigService->get();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->customizacaoApp, CustomizacaoApp::padrao());
    ASSERT_TRUE(config->appConfigDefaultUf);
    EXPECT_EQ(config->appConfigDefaultUf->size(), 27);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT id_app_config_default_uf) FROM app_config_default_uf"), 27);
}

TEST_F(AppConfigTest, RoundTripKeepsTheStoredPasswordFormAndStoresColoursAsArgb) {
    AppConfigDto config = *appConfigService->get();
    // The remembered password arrives in its stored form and is neither encrypted again nor
    // decrypted: a text that is no cipher at all goes through unchanged.
    config.senhaOperadorLogado = "forma-armazenada";
    config.definirLimiteCpf = false;
    config.formaPagamentoPadrao = std::nullopt;
    config.formasPagamentoPdvHabilitadas = {EnumFormaPagamento::pix, EnumFormaPagamento::dinheiro};
    appConfigService->saveOrUpdate(config);

    const SqlRow row = db()->rawQuery("SELECT * FROM app_config").first();
    EXPECT_EQ(row.value("senha_operador_logado").toString(), "forma-armazenada");
    const QList<qint64> cores = {row.value("primary_color").toLongLong(), row.value("secondary_color").toLongLong(),
                                 row.value("font_color").toLongLong(), row.value("font_in_primary_color").toLongLong(),
                                 row.value("font_in_secondary_color").toLongLong()};
    EXPECT_EQ(cores, (QList<qint64>{4294927872LL, 4278190080LL, 4278190080LL, 4294967295LL, 4294967295LL}));
    EXPECT_EQ(row.value("definir_limite_cpf").toInt(), 0);
    EXPECT_TRUE(row.value("forma_pagamento_padrao").isNull());

    const AppConfigDto lido = *appConfigService->get();
    EXPECT_EQ(lido.senhaOperadorLogado, "forma-armazenada");
    EXPECT_EQ(lido.formasPagamentoPdvHabilitadas,
              (QList<EnumFormaPagamento>{EnumFormaPagamento::pix, EnumFormaPagamento::dinheiro}));
    EXPECT_EQ(lido.definirLimiteCpf, std::optional<bool>(false));
}

TEST_F(AppConfigTest, EmptyPaymentListIsRefusedAndNothingWritten) {
    AppConfigDto config = *appConfigService->get();
    config.formasPagamentoPdvHabilitadas.clear();
    config.exibirEstoque = true;
    try {
        appConfigService->saveOrUpdate(config);
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "É necessário ter ao menos uma forma de pagamento habilitada.");
    }
    EXPECT_EQ(count("SELECT exibir_estoque FROM app_config"), 0);
}

TEST_F(AppConfigTest, GridFlagAndApiTokenChangeOnlyTheirColumn) {
    struct Case {
        const char* coluna;
        std::function<void()> gravar;
        QVariant valor;
    };
    const Case cases[] = {
        {"exibir_produtos_pdv_em_grid", [this] { appConfigService->saveExibirProdutosPDVEmGrid(false); }, 0},
        {"token_api", [this] { appConfigService->saveTokenApi(QStringLiteral("tok-novo")); }, QStringLiteral("tok-novo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coluna);
        const SqlRow antes = db()->rawQuery("SELECT * FROM app_config").first();
        c.gravar();
        const SqlRow depois = db()->rawQuery("SELECT * FROM app_config").first();
        for (auto it = antes.begin(); it != antes.end(); ++it) {
            if (it.key() == c.coluna || it.key() == "data_hora_ultima_alteracao") continue;
            EXPECT_EQ(depois.value(it.key()), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(depois.value(c.coluna).toString(), c.valor.toString());
        EXPECT_FALSE(depois.value("data_hora_ultima_alteracao").isNull());
    }
    EXPECT_EQ(appConfigService->get()->tokenApi, QStringLiteral("tok-novo"));
}

TEST_F(AppConfigTest, StoredValuesThatMatchNothingFailTheRead) {
    struct Case { const char* sql; };
    const Case cases[] = {
        {"UPDATE app_config SET pagina_principal_pdv = 5"},
        {"UPDATE app_config SET formas_pagamento_pdv_habilitadas = '[0,99]'"},
        {"UPDATE app_config SET formas_pagamento_pdv_habilitadas = '{\"a\":1}'"},
        {"UPDATE app_config SET numero_consultas_cadastro_automatico_produto_encontradas = NULL"},
        {"UPDATE app_config SET serial_hardware = NULL"},
    };
    for (const Case& c : cases) {
        const SqlRow original = db()->rawQuery("SELECT * FROM app_config").first();
        db()->execute(c.sql);
        EXPECT_THROW(appConfigService->get(), AppException) << c.sql;
        db()->update("app_config", original, "1 = 1", {});
    }
    EXPECT_NO_THROW(appConfigService->get());
}

TEST_F(AppConfigTest, CustomisationNeedsAllSixColumns) {
    db()->execute("UPDATE app_config SET app_name = 'Minha', primary_color = 4278190335, secondary_color = 1, "
                  "font_color = 2, font_in_primary_color = 3, font_in_secondary_color = NULL");
    EXPECT_EQ(appConfigService->get()->customizacaoApp, CustomizacaoApp::padrao());
    db()->execute("UPDATE app_config SET font_in_secondary_color = 4");
    const CustomizacaoApp c = appConfigService->get()->customizacaoApp;
    EXPECT_EQ(c.appName, "Minha");
    EXPECT_EQ(CustomizacaoApp::toArgb(c.primaryColor), 4278190335u);
}

TEST_F(AppConfigTest, DeviceLimitsOverrideTheStateDefaults) {
    AppConfigDto config = *appConfigService->get();
    EXPECT_EQ(config.definirLimiteValorOrDefault("CE"), std::optional<bool>(true));
    EXPECT_EQ(config.valorLimiteCpfOrDefault("CE"), std::optional<double>(200.0));
    EXPECT_EQ(config.definirLimiteValorOrDefault("SP"), std::optional<bool>(false));
    EXPECT_EQ(config.valorLimiteCpfOrDefault("SP"), std::optional<double>(10000.0));
    config.definirLimiteCpf = false;
    EXPECT_EQ(config.definirLimiteValorOrDefault("BA"), std::optional<bool>(false));
    EXPECT_EQ(config.valorLimiteCpfOrDefault("BA"), std::optional<double>(500.0));
    EXPECT_THROW(config.valorLimiteCpfOrDefault("XX"), AppException);
    config.appConfigDefaultUf.reset();
    EXPECT_EQ(config.valorLimiteCpfOrDefault("BA"), std::nullopt);
}

TEST(AppConfigDtoThrottling, ThreeResendsBlockForTheRestOfTheHour) {
    const QDateTime agora(QDate(2026, 3, 15), QTime(14, 0, 0));
    struct Case {
        int qtd;
        qint64 segundosAtras;
        bool bloqueado;
    };
    const Case cases[] = {
        {3, 59 * 60 + 30, false}, {3, 58 * 60, true}, {2, 60, false}, {4, 0, true}, {3, 3700, false},
    };
    for (const Case& c : cases) {
        AppConfigDto dto;
        dto.qtdReenvioEmailAtivacao = c.qtd;
        dto.qtdReenvioEmailRecuperarSenha = c.qtd;
        dto.dataHoraUltimoReenvioEmailAtivacao = agora.addSecs(-c.segundosAtras);
        dto.dataHoraUltimoReenvioEmailRecuperarSenha = agora.addSecs(-c.segundosAtras);
        EXPECT_EQ(dto.isReenvioEmailAtivacaoBloqueado(agora), c.bloqueado) << c.qtd << " " << c.segundosAtras;
        EXPECT_EQ(dto.isReenvioEmailRecuperacaoSenhaBloqueado(agora), c.bloqueado);
    }
    AppConfigDto semEnvio;
    semEnvio.qtdReenvioEmailAtivacao = 3;
    EXPECT_EQ(semEnvio.tempoRestanteLiberacaoReenvioEmailAtivacao(agora), 3600000000LL);
    EXPECT_TRUE(semEnvio.isReenvioEmailAtivacaoBloqueado(agora));
}

// The usage report sent to the stand-in for the maker's API.
class EnviarLogApiTest : public AppConfigDatabaseTest {
protected:
    void SetUp() override {
        AppConfigDatabaseTest::SetUp();
        api.answer(QStringLiteral("oskel/cadastrar_info_entrada"), "{}");
    }
    std::vector<TableCreator> otherTables() const override { return {criarTabelasResumoDeUso}; }

    const nlohmann::ordered_json deviceInfo = {{"operationalSystem", "Qt 6.4"}, {"appVersion", "20.4.1"},
                                               {"serial", "app-serial"}};
    OskelApiStandIn api;
};

TEST_F(EnviarLogApiTest, WithoutCompanyDataNothingIsSent) {
    try {
        appConfigService->enviarLogApi(deviceInfo);
        FAIL() << "company data is required";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dados empresa não cadastrado"));
    }
    EXPECT_TRUE(api.requests().isEmpty());
}

TEST_F(EnviarLogApiTest, PostsTheCnpjWithTheUsageSummaryAsHeaders) {
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj) VALUES ('e', '12ABC34501DE35')");
    appConfigService->enviarLogApi(deviceInfo);

    const QList<LoopbackRequest> requests = api.requests();
    // The API token is fetched first and then sent with the report.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.first().path, OskelApiStandIn::pathOf(QStringLiteral("token/generate")));
    const LoopbackRequest& r = requests.last();
    EXPECT_EQ(r.header("token"), OskelApiStandIn::kToken);
    EXPECT_EQ(r.method, QStringLiteral("POST"));
    EXPECT_EQ(nlohmann::ordered_json::parse(r.body.toStdString()),
              (nlohmann::ordered_json{{"cnpj", "12ABC34501DE35"}, {"queryParameters", {{"appName", "BELTRO"}}}}));
    EXPECT_EQ(r.header("appVersion"), "20.4.1");
    EXPECT_EQ(r.header("serialDispositivo"), "app-serial");
    EXPECT_EQ(r.header("cnpj"), "12ABC34501DE35");
    EXPECT_EQ(r.header("nfceHabilitado"), "false");
    EXPECT_EQ(r.header("deliveryUltimo"), "");
    // A count that does not apply is left out rather than sent as "null".
    EXPECT_TRUE(r.header("qtdMesasCadastradas").isNull());
}

}  // namespace
