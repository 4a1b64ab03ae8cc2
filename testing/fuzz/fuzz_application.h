#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include "pkg_utils/utils/working_folder.h"

// What every fuzz target runs under: an offscreen Qt application (fonts, images) and a data
// folder of its own, so that what a target writes lands in a folder removed at its end.
namespace FuzzApplication {

inline void start() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "oskel-fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends inside libFuzzer, after the thread's own storage
    // (Qt's font caches among it) is gone, which a destroyed application would then miss.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    static QTemporaryDir data;
    WorkingFolder::setPath(data.path());
}

}  // namespace FuzzApplication
