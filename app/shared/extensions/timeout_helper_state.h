#pragma once

#include <atomic>

// Asks a FutureExtension::withTimeout wait for one more period. Whoever hears from the
// other side sets keepWaiting; the wait reads and clears it at the end of each period.
// Atomic because the one who hears news may run on another thread than the waiter.
struct TimeoutHelperState {
    std::atomic<bool> keepWaiting{false};
};
