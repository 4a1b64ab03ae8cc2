/*
 * Runs the kiosk wrapper against a test kiosk, once for each way through it: not active, not
 * installed, refused, authorised and failing. The fixture's action records the lock state it sees,
 * which shows both whether it ran and whether the kiosk was unlocked at that moment.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "app/shared/utils/autoatendimento_utils.h"
#include "app/shared/utils/testdata/kiosk_de_teste.h"
#include "testing/flow_testing.h"

namespace {

struct KioskFixture : ::testing::Test {
    std::shared_ptr<KioskDeTeste> kiosk = std::make_shared<KioskDeTeste>();
    // One entry for each run of the action: the size tells how often it ran, the value whether the
    // lock was on.
    std::vector<bool> lockSeenByAction;

    void SetUp() override { AutoatendimentoUtils::setKiosk(kiosk); }
    // The installed kiosk is process-wide, so it is removed lest the next test inherit it.
    void TearDown() override { AutoatendimentoUtils::setKiosk(nullptr); }

    std::function<QCoro::Task<>()> action() {
        // The lambda is a coroutine and reads `this` from its closure, which the wrapper's own
        // parameter keeps alive until the action ends.
        return [this]() -> QCoro::Task<> {
            lockSeenByAction.push_back(kiosk->ativo);
            co_return;
        };
    }
};

TEST_F(KioskFixture, OutsideTheKioskTheActionRunsAtOnceWithoutAsking) {
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action()));
    EXPECT_EQ(lockSeenByAction, std::vector<bool>{false});
    EXPECT_TRUE(kiosk->contextosPerguntados.empty());
    EXPECT_FALSE(kiosk->ativo);
}

TEST_F(KioskFixture, WithoutAnInstalledKioskTheActionRunsAtOnce) {
    AutoatendimentoUtils::setKiosk(nullptr);
    // Active but no longer installed: if the wrapper still reached this kiosk, it would ask for
    // authorisation.
    kiosk->ativo = true;
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action()));
    EXPECT_EQ(lockSeenByAction.size(), 1u);
    EXPECT_TRUE(kiosk->contextosPerguntados.empty());
}

TEST_F(KioskFixture, RefusalLeavesTheKioskLockedAndRunsNothing) {
    kiosk->ativo = true;
    QWidget context;
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action(), &context));
    EXPECT_TRUE(lockSeenByAction.empty());
    EXPECT_TRUE(kiosk->ativo);
    // Exactly one question, asked with the caller's widget as its context.
    EXPECT_EQ(kiosk->contextosPerguntados, std::vector<QWidget*>{&context});
}

TEST_F(KioskFixture, AuthorisedActionRunsUnlockedAndTheLockComesBack) {
    kiosk->ativo = true;
    kiosk->autoriza = true;
    ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(action()));
    EXPECT_EQ(lockSeenByAction, std::vector<bool>{false});
    EXPECT_TRUE(kiosk->ativo);
}

TEST_F(KioskFixture, FailingActionRelocksBeforeTheFailureReachesTheCaller) {
    kiosk->ativo = true;
    kiosk->autoriza = true;
    bool lockedWhenCaught = false;
    try {
        // The unreachable co_return makes this lambda a coroutine, so the exception comes out when
        // the task is awaited, not when the lambda is called.
        ScreenTest::await(AutoatendimentoUtils::wrapperSairAutoatendimento(
            []() -> QCoro::Task<> { throw std::runtime_error("impressora"); co_return; }));
    } catch (const std::runtime_error&) {
        // Read inside the handler, to prove the relocking came before the exception arrived.
        lockedWhenCaught = kiosk->ativo;
    }
    EXPECT_TRUE(lockedWhenCaught);
}

}  // namespace
