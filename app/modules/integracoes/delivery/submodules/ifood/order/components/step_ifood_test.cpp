/*
 * Runs the cancellation step against a scripted double of the marketplace, checking which error
 * answers open the local deletion, what a broken connection does to that choice, and how the
 * button behaves on screen. The fixture stores the double's tokens, passo() builds a step whose
 * action sends the request through the service, and rodar() runs it to its end. Answers have to be
 * scripted with roteirizar before the run that consumes them.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/components/step_ifood.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "testing/screen_testing.h"

namespace step_ifood_test {

using json = nlohmann::ordered_json;

// Holds the same order id, o-1, that passo() cancels; changing one without the other would leave
// the scripted answers on a path nobody requests.
const QString kCancelamento = QStringLiteral("order/v1.0/orders/o-1/requestCancellation");

// The step's action asks the marketplace's double to cancel an order, as the deletion of a
// marketplace order does; the double answers what each case scripts.
class StepIFoodTest : public DatabaseTest {
protected:
    // Creates the tables of the two local repositories the fixture uses: the configuration and the
    // events.
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); },
                                [](Batch& batch) { EventIFoodRepositoryLocal().create(batch); }};
        return schema;
    }
    void SetUp() override {
        // The base fixture goes first because the configuration saved below is written to the test
        // database.
        DatabaseTest::SetUp();
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        configuracao->saveOrUpdate(config);
    }
    void TearDown() override {
        // Dialogs are closed while their window still exists. Cases that never create a window
        // reach the reset with a null pointer, which is harmless.
        closeOpenDialogs();
        window.reset();
        DatabaseTest::TearDown();
    }
    std::shared_ptr<StepIFood> passo() {
        // Both callbacks capture the fixture, so a step must not outlive its test. The counter
        // shows whether the local deletion ran, without deleting anything.
        return std::make_shared<StepIFood>([this](QWidget*) { ++exclusoesAqui; },
                                           [this](StepStore&, bool) { service.requestCancellation("o-1", "501", "PROBLEMAS DE SISTEMA"); });
    }
    static LoopbackResponse resposta(int status, const json& body) {
        return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
    }
    void roteirizar(const QList<LoopbackResponse>& respostas) {
        stand.ifood.script(QStringLiteral("POST"), kCancelamento, respostas);
    }
    // Runs the step as the stepper does, on this thread; its failure stays on the step.
    static void rodar(StepperLoadingController& controller) {
        // The exception is dropped because the tests read the outcome from the step's own status.
        try {
            controller.init();
        } catch (...) {
        }
    }

    IFoodStandIn stand;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    // Built from configuracao, which must stay declared above it, since members are initialised in
    // declaration order.
    OrderIFoodService service{configuracao, std::make_shared<EventIFoodRepositoryLocal>(), nullptr};
    int exclusoesAqui = 0;
    std::unique_ptr<MainWindow> window;
};

// Only the marketplace's four refusals that mean "it will not be cancelled there" open the
// local deletion; any other answer, or an error without a code, leaves only the failure.
TEST_F(StepIFoodTest, OnlyTheFourRefusalCodesOfferTheLocalDeletion) {
    // The refused cases are near misses: a code differing only in its first letter's case, an
    // error without a code, an error that is plain text, a code outside "error", and a body that
    // is not JSON. Statuses 400 and 404 occur with both outcomes, so the code decides and not the
    // status.
    const struct {
        LoopbackResponse resposta;
        bool podeExcluirAqui;
    } casos[] = {
        {resposta(400, {{"error", {{"code", "OrderExceededCancellationDeadline"}, {"message", "deadline"}}}}), true},
        {resposta(404, {{"error", {{"code", "OrderNotFound"}, {"message", "not found"}}}}), true},
        {resposta(400, {{"error", {{"code", "400 BAD_REQUEST"}, {"message", "cancelled"}}}}), true},
        {resposta(403, {{"error", {{"code", "Forbidden"}, {"message", "no"}}}}), true},
        {resposta(422, {{"error", {{"code", "orderNotFound"}}}}), false},
        {resposta(400, {{"error", {{"message", "no code"}}}}), false},
        {resposta(400, {{"error", "OrderNotFound"}}), false},
        {resposta(404, {{"code", "OrderNotFound"}}), false},
        {LoopbackResponse::of(400, "OrderNotFound"), false},
    };
    for (const auto& caso : casos) {
        roteirizar({caso.resposta});
        // A new step per case starts with the flag false, so a case expecting false cannot inherit
        // true from an earlier one.
        const std::shared_ptr<StepIFood> step = passo();
        StepperLoadingController controller(false, nullptr, {step});
        rodar(controller);
        // Shows that the run did fail; otherwise a false flag could simply mean the cancellation
        // went through.
        EXPECT_TRUE(step->statusError()) << caso.resposta.body.toStdString();
        EXPECT_EQ(step->podeExcluirAqui(), caso.podeExcluirAqui) << caso.resposta.body.toStdString();
    }
}

// A later failure without the marketplace's error answer (the connection lost mid-answer)
// keeps what the marketplace's refusal opened.
TEST_F(StepIFoodTest, AFailureWithoutTheMarketplacesAnswerKeepsTheChoice) {
    LoopbackResponse cortada = resposta(400, {{"error", {{"code", "Unknown"}, {"message", "cut short"}}}});
    // Read whole, the code Unknown is not on the list and would clear the flag. Cutting the answer
    // after 4 bytes keeps that code from arriving, so a flag still true at the end shows the
    // failure was ignored.
    cortada.dropAfterBytes = 4;
    roteirizar({resposta(404, {{"error", {{"code", "OrderNotFound"}}}}), cortada});
    const std::shared_ptr<StepIFood> step = passo();
    StepperLoadingController controller(false, nullptr, {step});
    rodar(controller);
    ASSERT_TRUE(step->podeExcluirAqui());
    rodar(controller);
    EXPECT_TRUE(step->statusError());
    // Confirms that the second run really sent its request, so the flag was kept through a new
    // failure and not through a run that did nothing.
    EXPECT_EQ(stand.ifood.requestsTo(kCancelamento).size(), 2);
    EXPECT_TRUE(step->podeExcluirAqui());
}

// On screen: "EXCLUIR AQUI" under the refused step runs the local deletion, and cannot be
// pressed while the step runs again.
TEST_F(StepIFoodTest, ExcluirAquiRunsTheLocalDeletionAndWaitsWhileTheStepRuns) {
    AppTheme().apply(*qApp);
    window = std::make_unique<MainWindow>();
    Navigator::instance().setMainWindow(window.get());
    ScreenTest::showAt(window.get(), ScreenTest::kLandscape);
    LoopbackResponse retida = resposta(404, {{"error", {{"code", "OrderNotFound"}}}});
    // Holding the second answer keeps the step loading until releaseHeldAnswers, which leaves time
    // to inspect the disabled button.
    retida.held = true;
    roteirizar({resposta(404, {{"error", {{"code", "OrderNotFound"}}}}), retida});
    const std::shared_ptr<StepIFood> step = passo();
    auto controller = std::make_shared<StepperLoadingController>(false, nullptr, QList<std::shared_ptr<StepStore>>{step});
    StepperLoadingDialog::show(window.get(), controller, {});
    auto* botao = ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn excluir aqui"));
    ASSERT_NE(botao, nullptr);
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("step_ifood_excluir_aqui"));
    EXPECT_TRUE(botao->isEnabled());
    ScreenTest::click(botao);
    EXPECT_EQ(exclusoesAqui, 1);

    controller->start(true);
    // Once the second request has arrived, the step is known to be waiting on the held answer.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return stand.ifood.requestsTo(kCancelamento).size() == 2; }));
    // The button is searched for again because errorDetails sets the enabled state only while
    // building it, so the earlier pointer may not be the one now shown.
    auto* desabilitado = ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn excluir aqui"),
                                                                [](QAbstractButton* b) { return !b->isEnabled(); });
    ASSERT_NE(desabilitado, nullptr) << "shown but not pressable while the step runs";
    ScreenTest::click(desabilitado);
    EXPECT_EQ(exclusoesAqui, 1);
    stand.server.releaseHeldAnswers();
    ASSERT_TRUE(ScreenTest::waitFor([controller] { return !controller->running(); }));
    // The released answer is OrderNotFound again, so the step fails a second time and the button
    // returns enabled.
    auto* deNovo = ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("btn excluir aqui"),
                                                          [](QAbstractButton* b) { return b->isEnabled(); });
    ASSERT_NE(deNovo, nullptr);
}

}  // namespace step_ifood_test
