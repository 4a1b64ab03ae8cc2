/*
 * Runs the board's menu synchronisation from end to end against the marketplace's double and the
 * test's database. A test puts rows in the queue table by SQL, loads the board so that the banner
 * flag is up, lets the controller work through the queue, then reads back the queue, the double's
 * catalogue and the flag. The run and the board share one context object, which carries the stop
 * flag in and the error list out. The reload that follows a run is not awaited by the run's own
 * task, so the fall of the banner is polled for instead of being read at once.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "testing/flow_testing.h"

namespace delivery_controller_sincronizacao_ifood_test {

// The board's controller signed in to the marketplace's double, its menu run the one the module
// binds, over the test's database.
class DeliveryControllerSincronizacaoIFoodTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        // The catalogue id saved here must be the one the double lists on the next line and the
        // one categorias() counts under.
        ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).saveOrUpdate(stand.configuracao("cat-A"));
        stand.ifood.setCatalogs(IFoodServer::kMerchantId, {{{"catalogId", "cat-A"}, {"context", {"DEFAULT"}}}});
        stand.ifood.setVersaoCatalogo(IFoodServer::kMerchantId, "v2");
        // Emptied after the base set-up, so that fila() holds nothing but what a test put there.
        db()->execute("DELETE FROM sincronizacao_ifood");
        controller = std::make_shared<DeliveryController>(
            DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias())));
    }
    void enfileirar(const QString& nome, const QString& id) {
        db()->execute("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES (?, ?)", {nome, id});
    }
    // Ordered by the table's own key, so a test can compare the whole list with the order it
    // queued in.
    QStringList fila() {
        QStringList ids;
        for (const SqlRow& row : db()->rawQuery("SELECT id_entidade FROM sincronizacao_ifood ORDER BY id_sincronizacao_ifood"))
            ids << row["id_entidade"].toString();
        return ids;
    }
    int categorias() const {
        return static_cast<int>(stand.ifood.catalogoV2(IFoodServer::kMerchantId)["categories"]["cat-A"].size());
    }

    IFoodStandIn stand;
    std::shared_ptr<DeliveryController> controller;
};

// The run sends what waits, in the controller's own context, and the board then reloads by
// itself: the banner goes once nothing waits.
TEST_F(DeliveryControllerSincronizacaoIFoodTest, TheRunSendsTheQueueThenTheBoardReloadsAndTheBannerGoes) {
    const QString grupo = db()->rawQuery("SELECT id_prod_grupo FROM prod_grupo LIMIT 1").first().first().toString();
    enfileirar("prod_grupo", grupo);
    // No product is created under this id. The queue must still end empty, and the category count
    // must stay at one.
    enfileirar("produto", "apagado-de-vez");
    ScreenTest::await(controller->load());
    ASSERT_TRUE(controller->sincronizacaoIFoodPendente());
    SincronizacaoIFoodContext& context = controller->sincronizacaoIFoodContext();
    // Planted as if an earlier run had left it: an empty list afterwards shows that the run reset
    // it.
    context.errosSincronizacao << "da última vez";

    ScreenTest::await(controller->sincronizarComIFood());
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_EQ(categorias(), 1) << "the group reached the marketplace as a category";
    EXPECT_TRUE(context.errosSincronizacao.isEmpty()) << "the run worked in the board's context";
    // Same address as before the run: the reload must not swap the context, since a worker may
    // still hold it.
    EXPECT_EQ(&controller->sincronizacaoIFoodContext(), &context);
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !controller->sincronizacaoIFoodPendente(); }));
}

// The operator's stop reaches the run through the board's context: asked before the products,
// none is sent and all stay queued. Cleared, the next run sends them.
TEST_F(DeliveryControllerSincronizacaoIFoodTest, AStopIsReadByTheRunAndClearedTheNextRunGoesOn) {
    enfileirar("produto", "primeiro");
    enfileirar("produto", "segundo");
    ScreenTest::await(controller->load());
    ASSERT_TRUE(controller->sincronizacaoIFoodPendente());

    controller->setCancel(true);
    EXPECT_TRUE(controller->sincronizacaoIFoodContext().cancelado);
    // The exception crosses from the worker to the awaiting caller, which also means
    // sincronizarComIFood() ends before its reload.
    EXPECT_THROW(ScreenTest::await(controller->sincronizarComIFood()), OperationCanceledException);
    EXPECT_EQ(fila(), (QStringList{"primeiro", "segundo"}));

    // The caller lowers the flag itself before it tries again.
    controller->setCancel(false);
    EXPECT_FALSE(controller->sincronizacaoIFoodContext().cancelado);
    ScreenTest::await(controller->sincronizarComIFood());
    EXPECT_TRUE(fila().isEmpty());
    EXPECT_TRUE(ScreenTest::waitFor([&] { return !controller->sincronizacaoIFoodPendente(); }));
}

}  // namespace delivery_controller_sincronizacao_ifood_test
