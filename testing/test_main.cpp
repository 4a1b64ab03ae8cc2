#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>

#include "pkg_utils/utils/working_folder.h"
#include "testing/exit_watchdog.h"
#include "testing/kill_test_harness.h"
#include "testing/pending_work.h"

namespace {

// What a test leaves under way when it ends (a worker still finishing, a flow whose answer
// came as its page went, an object deleted later) ends with it, as the application's own
// event loop would carry it on, instead of staying suspended until the process exits.
class PendingWorkEndsWithItsTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        constexpr int kWorkersMs = 10000;
        const bool ended = test.result()->Failed() ? PendingWork::endAfterFailure(kWorkersMs)
                                                   : PendingWork::endWithin(kWorkersMs);
        // Work still running this long after its test is a hang the test would otherwise pass
        // with, only slowly.
        if (!ended)
            ADD_FAILURE() << "work the test started was still running " << kWorkersMs / 1000 << " s after it ended";
    }
};

}  // namespace

// Every test executable runs under one QApplication on the offscreen platform, so that
// services, stores and screen pieces can all be exercised without a display. A process the
// kill test started as its writer child only writes.
int main(int argc, char** argv) {
    if (const std::optional<int> writerExit = KillTestHarness::runChildIfAsked(argc, argv)) return *writerExit;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("oskel-tests"));
    // A test that names no folder of its own, and a worker that opens the database after its
    // test has put the folder back, write in this run's own folder: the user's data folder
    // would be shared by every test program and every run, whose rows then clash.
    QTemporaryDir pastaDoProcesso(QDir::tempPath() + QStringLiteral("/oskel-tests-XXXXXX"));
    WorkingFolder::setPath(pastaDoProcesso.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingWorkEndsWithItsTest);
    const int result = RUN_ALL_TESTS();
    // What is left to end now (the folder, the application object, the pools waiting for their
    // workers) takes moments; a failed test must not leave its program hanging here.
    ExitWatchdog::start(std::chrono::seconds(15));
    return result;
}
