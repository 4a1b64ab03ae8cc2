#pragma once

#include <QCoreApplication>

#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/navigation/navigator.h"
#include "testing/screen_testing.h"

// Closes the dialogs still open at a test's end, once the watchers that would act on them are
// stopped. The flows that awaited them resume on the next turn of the event loop: they run here,
// while the fixture they may write to still lives, and not in the next test.
inline void closeOpenDialogs() {
    ScreenTest::stopWatching();
    while (DialogRoute* open = Navigator::instance().topDialog()) open->closeRoute();
    QCoreApplication::sendPostedEvents();
}
