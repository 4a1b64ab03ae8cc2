/*
 * Drives the settings screen by clicks and checks the outcome in three places: the dialogs shown,
 * the local queue read by fila(), and the menu held by the marketplace's double, read by
 * catalogo(). Set-up opens the screen and waits until its menu entries can be used. Each test then
 * goes through perguntar(), which clicks an entry, checks the question and answers it. Where
 * timing matters, an answer of the double is held back so that the cancellation lands in the
 * middle of a run.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/controllers/configuracao_ifood_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/configuracao_ifood_rotas.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/sincronizacao_ifood_fixture.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/testdata/routed_screen_test.h"

namespace configuracao_ifood_page_cardapio_test {

// The settings screen's menu entries over the application's database, the real menu run and the
// marketplace's double, signed in to its merchant.
class ConfiguracaoIFoodCardapioTest : public RoutedScreenTest<SincronizacaoIFoodFixture> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<configuracao_ifood_rotas::Raiz>(); }
    void SetUp() override {
        // The base set-up has to come first, and the shop's details and status must be in place
        // before the route is pushed, because the screen asks for them as it opens.
        RoutedScreenTest::SetUp();
        stand.ifood.setMerchantDetails(IFoodServer::kMerchantId, {{"id", IFoodServer::kMerchantId}});
        stand.ifood.setMerchantStatus(IFoodServer::kMerchantId,
                                      nlohmann::ordered_json::array({{{"available", true}, {"message", {{"title", "Aberta"}}}}}));
        Modular::instance().pushNamed(QStringLiteral("/configuracoes/configuracao_ifood/"));
        // Being visible isn't enough: the entry is on screen but disabled until the controller
        // counts as configured, so the wait also asks for isEnabled().
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("Sincronizar cardápio"), std::function<bool(QWidget*)>([](QWidget* w) {
                                            return w->isEnabled();
                                        })),
                  nullptr);
        ScreenTest::settle();
    }
    static void clicar(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        // A fatal assertion in a helper ends only the helper; the calling test records the failure
        // and carries on.
        ASSERT_NE(w, nullptr) << chave.toStdString();
        ScreenTest::click(w);
    }
    // The texts of the dialog shown under `chave`, title first.
    static QStringList textosDe(const QString& chave) {
        QWidget* dialogo = ScreenTest::shownWhen(chave);
        // A dialog that never appears gives an empty list, so callers must test for that before
        // reading last().
        if (!dialogo) return {};
        QStringList textos;
        if (auto* titulo = dialogo->findChild<QLabel*>(QStringLiteral("DialogTitle"))) textos << titulo->text();
        if (auto* mensagem = dialogo->findChild<QLabel*>(QStringLiteral("DialogMessage"))) textos << mensagem->text();
        return textos;
    }
    // Asks from the entry, checks the question and answers it with `resposta`.
    static void perguntar(const QString& entrada, const QStringList& pergunta, const QString& resposta) {
        clicar(entrada);
        EXPECT_EQ(textosDe(QStringLiteral("ConfirmDialog")), pergunta);
        QAbstractButton* botao = ScreenTest::findButton(resposta);
        ASSERT_NE(botao, nullptr) << resposta.toStdString();
        ScreenTest::click(botao);
    }
    // Counts only the recorded requests with "/catalog/" in their path, so the calls the screen
    // makes for the shop's details and status don't disturb the figure.
    qsizetype pedidosAoCatalogo() const {
        qsizetype n = 0;
        for (const LoopbackRequest& r : stand.ifood.requestsTo())
            if (r.path.contains(QLatin1String("/catalog/"))) ++n;
        return n;
    }
    // Waits for the button first, which makes this also the wait for the end of a run whose
    // closing dialog holds it.
    static void fechar(const QString& botao) {
        ASSERT_NE(ScreenTest::shownWhen(botao), nullptr) << botao.toStdString();
        clicar(botao);
        ScreenTest::settle();
    }
};

// A refused question sends nothing; a confirmed one sends the queue under the runner and sums
// the run up.
TEST_F(ConfiguracaoIFoodCardapioTest, SynchronisingAsksThenSendsTheQueue) {
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    const QStringList pergunta{QStringLiteral("iFood"), QStringLiteral("Sincronizar todas as informações com o iFood")};
    perguntar(QStringLiteral("Sincronizar cardápio"), pergunta, QStringLiteral("CANCELAR"));
    ScreenTest::settle();
    // Settling first gives a wrongly started run the time to show itself in the count.
    EXPECT_EQ(pedidosAoCatalogo(), 0);

    perguntar(QStringLiteral("Sincronizar cardápio"), pergunta, QStringLiteral("SINCRONIZAR"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("InfoSincronizacaoIFoodConcluidaDialog")), nullptr);
    ScreenTest::saveScreenshotsAtEachSize(Navigator::instance().mainWindow(), QStringLiteral("ifood_configuracao_sincronizado"));
    fechar(QStringLiteral("btn ok sincronizacao ifood"));
    // An empty queue and one product on the other side together prove that the item was sent, not
    // merely dropped.
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_EQ(catalogo()["products"].size(), 1u);
}

// "CANCELAR" stops the run between products and is told as an interruption; the next run
// starts uncancelled and sends the rest. A run that fails shows its text.
TEST_F(ConfiguracaoIFoodCardapioTest, AStoppedRunIsToldAndTheNextOneSendsTheRest) {
    produtoVendido("Primeiro", 10);
    const ProdutoDto segundo = produtoVendido("Segundo", 12);
    const QStringList pergunta{QStringLiteral("iFood"), QStringLiteral("Sincronizar todas as informações com o iFood")};
    // Holds back the answer to the first product's POST, which keeps the run inside "Primeiro"
    // while the test cancels.
    stand.ifood.reterProxima("POST", QStringLiteral("catalog/v2.0/merchants/%1/products").arg(IFoodServer::kMerchantId));
    perguntar(QStringLiteral("Sincronizar cardápio"), pergunta, QStringLiteral("SINCRONIZAR"));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return stand.server.heldAnswers() > 0; }));
    QWidget* carregando = ScreenTest::find(QStringLiteral("LoadingDialog"));
    ASSERT_NE(carregando, nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("LoadingMessage"))->text(), QStringLiteral("Sincronizando com o iFood..."));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    auto& controller = dynamic_cast<ConfiguracaoIFoodController&>(
        ScreenTest::find<ScaffoldForm>(QStringLiteral("ConfiguracaoIFoodScaffold"))->controller());
    // The flag must be seen set before the answer is released; otherwise the run could go on to
    // "Segundo" before the cancellation reached it.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return controller.sincronizacaoIFoodContext().cancelado.load(); }));
    stand.server.releaseHeldAnswers();
    EXPECT_EQ(textosDe(QStringLiteral("InfoDialog")),
              (QStringList{QStringLiteral("Sincronização interrompida."),
                           QStringLiteral("A sincronização do cardápio com o iFood foi interrompida pelo usuário.")}));
    Navigator::instance().popRoute(true);
    ScreenTest::settle();
    // Two products were queued and the first was completed, so exactly the second one remains.
    EXPECT_EQ(fila(), QStringList{"produto:" + segundo.base->id});
    // The flag is cleared once the run is over; left set, it would stop the next run as well.
    EXPECT_FALSE(controller.sincronizacaoIFoodContext().cancelado);

    perguntar(QStringLiteral("Sincronizar cardápio"), pergunta, QStringLiteral("SINCRONIZAR"));
    fechar(QStringLiteral("btn ok sincronizacao ifood"));
    EXPECT_TRUE(fila().isEmpty());
    // One product from the stopped run plus one from this run make 2.
    EXPECT_EQ(catalogo()["products"].size(), 2u);

    stand.ifood.scriptOnce("POST", QStringLiteral("catalog/v2.0/merchants/%1/catalogs/cat-A/categories").arg(IFoodServer::kMerchantId),
                           {LoopbackResponse::of(409, R"({"error":{"code":"Conflict","message":"name exists"}})")});
    enfileirar("prod_grupo", db()->rawQuery("SELECT id_prod_grupo FROM prod_grupo LIMIT 1").first().first().toString());
    // Without its marketplace id the queued group has to be created again, and that POST meets the
    // conflict scripted above.
    db()->execute("UPDATE prod_grupo SET id_prod_grupo_ifood = NULL");
    perguntar(QStringLiteral("Sincronizar cardápio"), pergunta, QStringLiteral("SINCRONIZAR"));
    const QStringList erro = textosDe(QStringLiteral("ErrorDialog"));
    ASSERT_FALSE(erro.isEmpty());
    // The title comes first in the list, so last() is the message.
    EXPECT_TRUE(erro.last().contains(QStringLiteral("já foi cadastrada no iFood"))) << erro.join('|').toStdString();
    EXPECT_EQ(ScreenTest::find(QStringLiteral("InfoSincronizacaoIFoodConcluidaDialog")), nullptr);
}

// The clean-up asks, empties the marketplace's menu under its own wait and tells it; one the
// marketplace does not let end shows its text and no success.
TEST_F(ConfiguracaoIFoodCardapioTest, TheCleanUpAsksEmptiesTheMenuAndQueuesItAgain) {
    const ProdutoDto lanche = produtoVendido("X-Salada", 25);
    // Fills the marketplace's menu directly through the service, since the synchronising entry
    // isn't what is tested here.
    service.sincronizar(context);
    ASSERT_EQ(catalogo()["products"].size(), 1u);
    const QStringList pergunta{QStringLiteral("iFood"), QStringLiteral("Limpar todos os dados no iFood?")};

    perguntar(QStringLiteral("Limpar cardápio no iFood"), pergunta, QStringLiteral("LIMPAR"));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("btn ok success")), nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text(), QStringLiteral("Cardápio excluído."));
    fechar(QStringLiteral("btn ok success"));
    EXPECT_TRUE(catalogo()["products"].empty());
    // The product is queued again after the clean-up, so a later synchronisation can send it back.
    EXPECT_TRUE(fila().contains("produto:" + lanche.base->id));

    service.sincronizar(context);
    // From here the double doesn't let the products go for good, so the clean-up can't finish and
    // has to report it.
    stand.ifood.produtosVoltam(true);
    perguntar(QStringLiteral("Limpar cardápio no iFood"), pergunta, QStringLiteral("LIMPAR"));
    const QStringList erro = textosDe(QStringLiteral("ErrorDialog"));
    ASSERT_FALSE(erro.isEmpty());
    EXPECT_EQ(erro.last(), QStringLiteral("Não foi possível remover todos os produtos do iFood."));
    // The error dialog is already up at this point, so looking once without waiting is enough to
    // show that no success came with it.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("btn ok success")), nullptr);
}

}  // namespace configuracao_ifood_page_cardapio_test
