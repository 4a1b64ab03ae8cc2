#pragma once

#include <malloc.h>

#include <QFile>

// The process's peak resident memory over one benchmark. Every benchmark runs in one process, so
// the peak since the process began would be whatever an earlier benchmark reached; and
// getrusage's figure keeps the peak of every thread that has ended, which no restart clears.
namespace PeakMemory {

// The peak starts again from what the process holds now. The memory an earlier benchmark freed
// goes back to the system first: kept by the allocator, it would take the next one's
// allocations without raising the peak, so the figure would depend on what ran before.
inline void restart() {
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

// The peak since the last restart, in kB (VmHWM).
inline double kb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

}  // namespace PeakMemory
