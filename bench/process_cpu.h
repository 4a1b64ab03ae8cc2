#pragma once

#include <time.h>

// The process's processor time, of every thread a benchmark's work uses, in seconds: on a
// shared machine the wall time counts the other programs' turns too.
inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
