/*
 * Exercises the kiosk against the process-wide application controller, with a handler standing
 * where the administrator dialog would be. The fixture's handler records each request and replies
 * with the operator the test has stored, so a test picks refusal or approval through that one
 * field. Handler, kiosk and lock are global, so they are put back at the end of a test.
 */
#include <gtest/gtest.h>

#include "app/app_autoatendimento_kiosk.h"
#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/shared/utils/autoatendimento_utils.h"
#include "testing/flow_testing.h"

namespace {

struct AppKioskTest : ::testing::Test {
    AppController& app = AppController::instance();
    std::shared_ptr<AppAutoatendimentoKiosk> kiosk = std::make_shared<AppAutoatendimentoKiosk>(app);
    std::vector<SolicitacaoPermissaoAdmin> asked;
    // Empty until a test fills it, which makes refusal the default reply.
    std::optional<OperadorDto> answer;

    void SetUp() override {
        // The lambda captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        SolicitarPermissaoAdminDialog::setHandler(
            [this](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
                asked.push_back(s);
                co_return std::optional<OperadorDto>(answer);
            });
        AutoatendimentoUtils::setKiosk(kiosk);
    }
    void TearDown() override {
        AutoatendimentoUtils::setKiosk(nullptr);
        SolicitarPermissaoAdminDialog::setHandler(nullptr);
        app.setAutoatendimentoAtivo(false);
    }
};

TEST_F(AppKioskTest, TheLockIsTheApplicationControllers) {
    kiosk->setAutoatendimentoAtivo(true);
    EXPECT_TRUE(app.autoatendimentoAtivo());
    app.setAutoatendimentoAtivo(false);
    EXPECT_FALSE(kiosk->autoatendimentoAtivo());
}

TEST_F(AppKioskTest, AnAdministratorAuthorisesOpeningTheSettingsThroughTheDialog) {
    // Refused while the answer is empty and approved once it is filled; both requests are
    // recorded, hence the two entries below.
    EXPECT_FALSE(ScreenTest::await(kiosk->autorizarAberturaConfiguracao(nullptr)));
    answer = operadorLogado(QStringLiteral("Gerente"), EnumFuncaoOperador::admin);
    EXPECT_TRUE(ScreenTest::await(kiosk->autorizarAberturaConfiguracao(nullptr)));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].mensagem, QStringLiteral("Necessário permissão para abrir configuração."));
    EXPECT_EQ(asked[0].textoPermissao,
              QStringLiteral("Permissão concedida para abrir configuração no Autoatendimento."));
    EXPECT_EQ(asked[0].tipo, EnumTipoAutenticacao::abrirConfigNoAutoatendimento);
}

TEST_F(AppKioskTest, AuthorisedActionRunsWithTheApplicationUnlockedAndRelocksIt) {
    app.setAutoatendimentoAtivo(true);
    answer = operadorLogado(QStringLiteral("Gerente"), EnumFuncaoOperador::admin);
    std::vector<bool> lockSeen;
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento([&]() -> QCoro::Task<> {
        lockSeen.push_back(app.autoatendimentoAtivo());
        co_return;
    }));
    // One entry holding false proves two things: the action ran once, and the lock was open while
    // it ran.
    EXPECT_EQ(lockSeen, std::vector<bool>{false});
    EXPECT_TRUE(app.autoatendimentoAtivo());
}

TEST(SolicitarPermissaoAdminDialogTest, WithoutADialogEveryRequestIsRefused) {
    SolicitarPermissaoAdminDialog::setHandler(nullptr);
    AppController& app = AppController::instance();
    AutoatendimentoUtils::setKiosk(std::make_shared<AppAutoatendimentoKiosk>(app));
    app.setAutoatendimentoAtivo(true);
    bool ran = false;
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento([&]() -> QCoro::Task<> {
        ran = true;
        co_return;
    }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(app.autoatendimentoAtivo());
    // Without a fixture there is no TearDown, so the lock and the kiosk are reset here.
    app.setAutoatendimentoAtivo(false);
    AutoatendimentoUtils::setKiosk(nullptr);
}

}  // namespace
