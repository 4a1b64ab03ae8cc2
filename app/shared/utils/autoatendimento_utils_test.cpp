#include <gtest/gtest.h>

#include <stdexcept>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/shared/utils/autoatendimento_utils.h"
#include "testing/flow_testing.h"

namespace {

struct KioskFixture : ::testing::Test {
    AppController& app = AppController::instance();
    std::vector<SolicitacaoPermissaoAdmin> asked;
    std::optional<OperadorDto> answer;
    std::vector<bool> lockSeenByAction;

    void SetUp() override {
        SolicitarPermissaoAdminDialog::setHandler(
            [this](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
                asked.push_back(s);
                co_return std::optional<OperadorDto>(answer);
            });
    }
    void TearDown() override {
        SolicitarPermissaoAdminDialog::setHandler(nullptr);
        app.setAutoatendimentoAtivo(false);
    }

    std::function<QCoro::Task<>()> action() {
        return [this]() -> QCoro::Task<> {
            lockSeenByAction.push_back(app.autoatendimentoAtivo());
            co_return;
        };
    }
};

TEST_F(KioskFixture, OutsideTheKioskTheActionRunsAtOnceWithoutAsking) {
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action()));
    EXPECT_EQ(lockSeenByAction, std::vector<bool>{false});
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(app.autoatendimentoAtivo());
}

TEST_F(KioskFixture, RefusalLeavesTheKioskLockedAndRunsNothing) {
    app.setAutoatendimentoAtivo(true);
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action()));
    EXPECT_TRUE(lockSeenByAction.empty());
    EXPECT_TRUE(app.autoatendimentoAtivo());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mensagem, QStringLiteral("Necessário permissão para abrir configuração."));
    EXPECT_EQ(asked[0].textoPermissao,
              QStringLiteral("Permissão concedida para abrir configuração no Autoatendimento."));
    EXPECT_EQ(asked[0].tipo, EnumTipoAutenticacao::abrirConfigNoAutoatendimento);
}

TEST_F(KioskFixture, AuthorisedActionRunsUnlockedAndTheLockComesBack) {
    app.setAutoatendimentoAtivo(true);
    answer = operadorLogado(QStringLiteral("Gerente"), EnumFuncaoOperador::admin);
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action()));
    EXPECT_EQ(lockSeenByAction, std::vector<bool>{false});
    EXPECT_TRUE(app.autoatendimentoAtivo());
}

TEST_F(KioskFixture, FailingActionRelocksBeforeTheFailureReachesTheCaller) {
    app.setAutoatendimentoAtivo(true);
    answer = operadorLogado(QStringLiteral("Gerente"), EnumFuncaoOperador::admin);
    bool lockedWhenCaught = false;
    try {
        ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(
            []() -> QCoro::Task<> { throw std::runtime_error("impressora"); co_return; }));
    } catch (const std::runtime_error&) {
        lockedWhenCaught = app.autoatendimentoAtivo();
    }
    EXPECT_TRUE(lockedWhenCaught);
}

TEST(SolicitarPermissaoAdminDialogTest, WithoutADialogEveryRequestIsRefused) {
    SolicitarPermissaoAdminDialog::setHandler(nullptr);
    AppController& app = AppController::instance();
    app.setAutoatendimentoAtivo(true);
    bool ran = false;
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento([&]() -> QCoro::Task<> {
        ran = true;
        co_return;
    }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(app.autoatendimentoAtivo());
    app.setAutoatendimentoAtivo(false);
}

}  // namespace
