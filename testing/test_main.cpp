#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "testing/kill_test_harness.h"

// Every test executable runs under one QApplication on the offscreen platform, so that
// services, stores and screen pieces can all be exercised without a display. A process the
// kill test started as its writer child only writes.
int main(int argc, char** argv) {
    if (const std::optional<int> writerExit = KillTestHarness::runChildIfAsked(argc, argv)) return *writerExit;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("oskel-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
