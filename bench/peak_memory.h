#pragma once

#include <QFile>

// Starts the process's peak resident memory (getrusage's ru_maxrss, VmHWM) again from what it
// holds now: every benchmark runs in one process, so the peak would otherwise be whatever an
// earlier benchmark reached.
inline void restartPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}
