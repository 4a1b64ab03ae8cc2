#include <gtest/gtest.h>

#include <functional>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/app_schema.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/encrypt.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace app_duas_instalacoes_test {

const QString kCnpj = QStringLiteral("11222333000181");

// One installation of the shop: a computer of its own, with its own data folder.
struct Instalacao {
    nlohmann::ordered_json deviceInfo;
    TempFolder pasta;
};

// Two installations of one company against the centralised base's double, each the whole
// application (its root module on its own folder) while it is the one in use: A registers the
// company and uploads, B joins and downloads, and changes cross through the change feed when
// each runs its sync cycle. The cycle's timer waits on a clock that stands still, so only the
// cycles the test runs go.
class DuasInstalacoesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        anterior_ = WorkingFolder::path();
        HttpClient::trustCertificateAuthorities(cloud.certificateAuthorityPem());
        base.serveCompany(kCnpj, Encrypt::encrypt(kCnpj));
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEveryEntityOfTheApplication(); });
        url.set(base.url().toUtf8());
        key.set(FakeCentralizedBase::kChave);
        AppSchema::registrar();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        SQFlitePontoDeRestauracao::setEsperaMsForTesting(0, 0);
    }
    void TearDown() override {
        fechar();
        WorkingFolder::setPath(anterior_);
    }

    // Runs `passos` on the installation's application, started on its folder and stopped after.
    void na(Instalacao& instalacao, const std::function<void()>& passos) {
        fechar();
        WorkingFolder::setPath(instalacao.pasta.path());
        Modular::instance().start(std::make_shared<AppModule>());
        app_ = Modular::instance().injector().get<AppController>();
        app_->load();
        // The start's steps run once the database is open, as the window waits for them.
        const auto abertura = injector().get<AberturaBancoDados>();
        ASSERT_TRUE(ScreenTest::waitFor([&] { return abertura->concluida(); }) && ScreenTest::settle());
        passos();
        ScreenTest::settle();
        fechar();
    }
    void fechar() {
        if (!app_) return;
        app_->pararSincronizacao();
        app_.reset();
        Modular::instance().stop();
        BaseCentralizadaState::setStore(nullptr);
        BaseCentralizadaApi::setEstado({});
        BaseCentralizadaApi::setBearerToken(std::nullopt);
        SQFLiteHelper::closeDb();
    }
    Injector& injector() { return Modular::instance().injector(); }
    std::shared_ptr<SincronizacaoService> motor() { return injector().get<SincronizacaoService>(); }
    double valor(const QString& sql, const QVariantList& argumentos = {}) {
        return SQFLiteHelper().getDb()->rawQuery(sql, argumentos).first().first().toDouble();
    }

    // The company as the installation holds it before sync is switched on, its one-time device
    // registration already behind it (the machine's own serial, shared by both installations
    // of this test, plays no part).
    void empresaLocal() {
        DadosEmpresaDto empresa;
        empresa.base = BaseDtoFields();
        empresa.nome = QStringLiteral("Mercado Exemplo");
        empresa.razaoSocial = QStringLiteral("Mercado Exemplo Ltda");
        empresa.cpfCnpj = kCnpj;
        empresa.email = QStringLiteral("contato@mercadoexemplo.com.br");
        injector().get<DadosEmpresaService>()->saveOrUpdate(empresa);
        SQFLiteHelper().getDb()->execute(QStringLiteral("UPDATE app_config SET migracao_serial_realizada = 1"));
    }
    // Switching sync on as the settings screen does, on an installation that holds the company
    // since its last start: the first installation registers the company and uploads its data,
    // a later one takes the registration over and downloads.
    void ativarSincronizacao(Instalacao& instalacao, bool primeira) {
        const auto service = injector().get<BaseCentralizadaService>();
        const BaseCentralizadaDto cadastro = primeira ? service->cadastrarBaseCentralizada(instalacao.deviceInfo)
                                                      : service->buscarCadastroNoCloud(instalacao.deviceInfo);
        app_->atualizarInstanciaBaseCentralizada(cadastro);
        LoadingDialogController dialog(QStringLiteral("Ativando sincronização com a nuvem..."));
        service->realizarSincronizacaoInicial(dialog, app_->baseCentralizada().toDto());
        ASSERT_TRUE(app_->baseCentralizada().ativada());
    }
    // The register opened through its opening screen, with its opening amount.
    void abrirCaixa() {
        injector().get<IFechamentoCaixaService>()->abrirCaixa(app_->baseCentralizada().idDispositivo(),
                                                              QDateTime::currentDateTime(), 50);
    }
    // A product saved through the product form's route with this stock; answers its id.
    QString produtoComEstoque(const QString& descricao, double estoque) {
        std::unique_ptr<QWidget> pagina(Modular::instance().buildPage(QStringLiteral("/produto/adicionar")));
        auto* cadastro = dynamic_cast<ProdutoCadastroPage*>(pagina.get());
        if (!cadastro) return {};
        ProdutoCadastroController& form = cadastro->controller();
        if (!ScreenTest::waitFor([&] { return !form.isLoading(); }) || !ScreenTest::settle()) return {};
        form.produto()->setDescricao(descricao);
        form.produto()->setPrecoVenda(5);
        form.produto()->setQtdEstoque(estoque);
        form.save();
        return form.produtoSalvo().value().base->id;
    }
    // A counter sale of one unit of the product, paid in cash and finished.
    void vender(const QString& idProduto) {
        const QString dispositivo = app_->baseCentralizada().idDispositivo();
        VendaDto venda = VendaDtosFixture::vendaDeDez(QString(), QDateTime(), QDateTime::currentDateTime(), dispositivo, 0);
        venda.base = BaseDtoFields();
        venda.codigoVenda.reset();
        venda.itens.first().idProduto = idProduto;
        injector().get<IVendaService>()->saveOrUpdate(venda);
    }
    double estoque(const QString& idProduto) {
        return valor(QStringLiteral("SELECT COALESCE(qtd_estoque, -999) FROM produto WHERE id_produto = ?"), {idProduto});
    }
    qint64 movimentosDaVenda(const QString& idProduto) {
        return qint64(valor(QStringLiteral("SELECT COUNT(*) FROM venda_item WHERE id_produto = ?"), {idProduto}));
    }

    ManualClock relogio;
    OskelApiServer cloud;
    FakeCentralizedBase base{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable url{BaseCentralizadaApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{BaseCentralizadaApi::kKeySetting};
    Instalacao a{{{"accessFrom", "CAIXA-01"},
                  {"manufacturer", "Fabricante"},
                  {"operationalSystem", "Linux"},
                  {"operationalSystemVersion", "Debian 12"},
                  {"serial", "serial-instalacao-a"}},
                 {}};
    Instalacao b{{{"accessFrom", "CAIXA-02"},
                  {"manufacturer", "Fabricante"},
                  {"operationalSystem", "Linux"},
                  {"operationalSystemVersion", "Debian 12"},
                  {"serial", "serial-instalacao-b"}},
                 {}};
    Instalacao c{{{"accessFrom", "CAIXA-03"},
                  {"manufacturer", "Fabricante"},
                  {"operationalSystem", "Linux"},
                  {"operationalSystemVersion", "Debian 12"},
                  {"serial", "serial-instalacao-c"}},
                 {}};

private:
    std::shared_ptr<AppController> app_;
    QString anterior_;
};

// A product made on B with a stock of 10 (and edited once more), and one sale on each
// installation: each sale's stock movement reaches the other installation once and the
// product's stock arrives with it, so both end at 8, further cycles move nothing again, and a third installation joining later
// downloads the same 8.
TEST_F(DuasInstalacoesTest, AProductsStockAndEachSalesMovementReachTheOtherInstallationOnce) {
    for (Instalacao* instalacao : {&a, &b}) na(*instalacao, [&] { empresaLocal(); });
    na(a, [&] { ativarSincronizacao(a, true); });
    na(b, [&] { ativarSincronizacao(b, false); });

    QString produto;
    na(b, [&] {
        abrirCaixa();
        produto = produtoComEstoque(QStringLiteral("Pão de queijo"), 10);
        // Edited again before any cycle: the edit carries no adjustment of its own.
        ProdutoService& produtos = *injector().get<ProdutoService>();
        ProdutoDto editado = produtos.getById(produto).value();
        editado.precoVenda = 6;
        produtos.saveOrUpdate(editado);
        motor()->sync();
        EXPECT_EQ(estoque(produto), 10);
    });
    na(a, [&] {
        motor()->sync();
        EXPECT_EQ(estoque(produto), 10) << "the product arrives with its stock";
        abrirCaixa();
        vender(produto);
        EXPECT_EQ(estoque(produto), 9);
        motor()->sync();
    });
    na(b, [&] {
        vender(produto);
        motor()->sync();
        EXPECT_EQ(estoque(produto), 8);
    });
    na(a, [&] {
        motor()->sync();
        EXPECT_EQ(estoque(produto), 8);
    });
    // Later cycles, with nothing new, leave both where they are.
    for (Instalacao* instalacao : {&b, &a, &b, &a}) {
        na(*instalacao, [&] {
            motor()->sync();
            EXPECT_EQ(estoque(produto), 8);
            EXPECT_EQ(movimentosDaVenda(produto), 2);
            EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM prod_ajuste_estoque WHERE id_produto = ?"), {produto}), 1);
        });
    }
    // An installation that joins afterwards rebuilds the same stock from the adjustment and the
    // sales its initial download brings.
    na(c, [&] { empresaLocal(); });
    na(c, [&] {
        ativarSincronizacao(c, false);
        EXPECT_EQ(estoque(produto), 8);
    });
}

}  // namespace app_duas_instalacoes_test
