#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/modules/administrativo/base_centralizada/components/status_sincronizacao_cloud.h"
#include "app/modules/administrativo/base_centralizada/controllers/ambiente_servidor_cloud_controller.h"
#include "app/modules/administrativo/base_centralizada/factories/base_centralizada_factory.h"
#include "app/modules/administrativo/base_centralizada/controllers/sincronizacao_base_centralizada_controller.h"
#include "app/modules/administrativo/base_centralizada/pages/ambiente_servidor_cloud_page.h"
#include "app/modules/administrativo/base_centralizada/pages/sincronizacao_base_centralizada_page.h"
#include "app/testdata/app_controller_fixture.h"
#include "app/modules/administrativo/base_centralizada/testdata/base_centralizada_fixture.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/screen_testing.h"

namespace base_centralizada_pages_test {

class AmbienteServidorPageTest : public BaseCentralizadaServiceTest {
protected:
    void SetUp() override {
        BaseCentralizadaServiceTest::SetUp();
        // The application's look, so that the pictures show the dialogs as the shop sees them.
        AppTheme().apply(*qApp);
    }
    std::unique_ptr<BaseCentralizadaStore> aplicacao = BaseCentralizadaFactory::newStore();
};

TEST_F(AmbienteServidorPageTest, TheLocalServersAddressIsTestedAndShowsConnectedForFiveSeconds) {
    const std::pair<const char*, QSize> tamanhos[] = {
        {"1366x768", QSize(1366, 768)}, {"1024x768", QSize(1024, 768)}, {"768x1366", QSize(768, 1366)}};
    for (const auto& [nome, tamanho] : tamanhos) {
        ManualClock clock;
        auto controller = std::make_shared<AmbienteServidorCloudController>(service, *aplicacao);
        auto page = std::make_unique<AmbienteServidorCloudPage>(controller);
        ScreenTest::showAt(page.get(), tamanho);

        // With the cloud chosen the address is neither asked for nor testable.
        auto* ip = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm ip servidor"));
        ASSERT_TRUE(ip);
        EXPECT_FALSE(ip->isEnabled());
        EXPECT_FALSE(ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"))->isEnabled());

        ScreenTest::click(ScreenTest::find(QStringLiteral("Radio Rede local")));
        EXPECT_EQ(controller->store().ambienteServidorCloud(), EnumAmbienteServidorCloud::redeLocalComReplicacao);
        EXPECT_TRUE(controller->alterado);
        ip = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm ip servidor"));
        ASSERT_TRUE(ip && ip->isEnabled());
        ScreenTest::type(ip, QStringLiteral("127.0.0.1"));
        auto* testar = ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"));
        ASSERT_TRUE(testar && testar->isEnabled());
        ScreenTest::click(testar);
        ASSERT_TRUE(ScreenTest::waitFor([&] {
            auto* b = ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"));
            return b && b->text() == QStringLiteral("Conectado!");
        }));
        ScreenTest::saveScreenshot(QStringLiteral("ambiente_servidor_conectado_") + QString::fromLatin1(nome));
        clock.advance(5000);
        EXPECT_EQ(ScreenTest::find<QPushButton>(QStringLiteral("Btn testar conexao"))->text(), QStringLiteral("Testar conexão"));
        EXPECT_EQ(controller->store().ipServidorLocal(), QStringLiteral("127.0.0.1"));
        // The application's own state is untouched until a save.
        EXPECT_TRUE(aplicacao->ipServidorLocal().isEmpty());
    }
}

TEST_F(AmbienteServidorPageTest, TheFirstDeviceSwitchesSyncOnBySendingItsDataAndSeesItEnabled) {
    auto app = std::make_shared<AppController>(localAppControllerServices());
    app->carregarDadosEmpresa();
    auto controller = std::make_shared<SincronizacaoBaseCentralizadaController>(service, dispositivos, *app, catalogo);
    auto page = std::make_unique<SincronizacaoBaseCentralizadaPage>(controller);
    ScreenTest::showAt(page.get(), QSize(1024, 768));
    auto* chave = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"));
    ASSERT_TRUE(chave);
    EXPECT_FALSE(chave->isChecked());

    // A company the server does not know yet: this device sends the shop's data.
    bool perguntouEnviar = false;
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&](QWidget*) {
        perguntouEnviar = true;
        ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_enviar_dados"));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("ENVIAR")));
    });
    bool sucesso = false;
    ScreenTest::whenShown(QStringLiteral("dialog carga inicial concluida"), [&](QWidget*) {
        sucesso = true;
        ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_habilitada_com_sucesso"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok dialog carga inicial concluida")));
    });
    ScreenTest::click(chave);
    ASSERT_TRUE(ScreenTest::settle(30000));
    EXPECT_TRUE(perguntouEnviar);
    EXPECT_TRUE(sucesso);

    const BaseCentralizadaDto row = *service->get();
    EXPECT_TRUE(row.ativada && row.cargaInicial);
    EXPECT_FALSE(row.sincronizando);
    EXPECT_EQ(base.requestsTo("empresas/carga-inicial/" + row.idEmpresa + "/concluir").size(), 1);
    EXPECT_TRUE(app->baseCentralizada().ativada());
    auto* ligada = ScreenTest::shownWhen<QCheckBox>(QStringLiteral("btn switch sincronizacao"),
                                                    [](QCheckBox* c) { return c->isChecked(); });
    ASSERT_TRUE(ligada);
    auto* descricao = ScreenTest::find<QLabel>(QStringLiteral("Status descricao"));
    ASSERT_TRUE(descricao);
    EXPECT_EQ(descricao->text(), QStringLiteral("Habilitada"));
    ScreenTest::saveScreenshot(QStringLiteral("sincronizacao_habilitada"));
}

TEST(StatusSincronizacaoCloudTest, CardsShowTheStatusLinesAndThePendingCount) {
    StatusSincronizacaoCloudCard card({.status = EnumStatusCloud::sincronizadoReadOnly,
                                       .mensagem = QStringLiteral("Linha um\n \nLinha dois\n")});
    ScreenTest::showAt(&card, QSize(400, 120));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("Status descricao"))->text(), QStringLiteral("Habilitada (somente leitura)"));
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("Status linha 2"))->text(), QStringLiteral("Linha dois"));
    EXPECT_FALSE(card.findChild<QLabel*>(QStringLiteral("Status linha 3")));
    ScreenTest::saveScreenshot(QStringLiteral("status_sincronizacao_card_read_only"));

    StatusSincronizacaoCloudCard erro({.status = EnumStatusCloud::erro, .mensagemErroCard = QStringLiteral("erro")});
    EXPECT_FALSE(erro.findChild<QLabel*>(QStringLiteral("Status descricao")));

    StatusSincronizacaoCloudIcon animado(EnumStatusCloud::sincronizandoBaixandoDados, AppIcons::close(24, Qt::black));
    EXPECT_TRUE(animado.animado());
    EXPECT_FALSE(StatusSincronizacaoCloudIcon(EnumStatusCloud::sincronizado).animado());

    const std::pair<int, const char*> pendentes[] = {{0, "Nenhum dado pendente para envio"},
                                                     {1, "Existe 1 dado pendente para envio"},
                                                     {2, "Existem 2 dados pendentes para envio"}};
    for (const auto& [n, texto] : pendentes) EXPECT_EQ(DadosPendentesEnvioCloudCard::texto(n), QString::fromUtf8(texto));
}

}  // namespace base_centralizada_pages_test
