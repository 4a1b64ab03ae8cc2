#pragma once

#include <chrono>

// A test program whose end hangs after its tests have run (the pools' destructors waiting for a
// worker that never ends, a suspended flow's thread that is never let go) is ended once `limit`
// has passed, after writing each of its threads with its stack to the standard error, so that
// such a hang is told with where it waits instead of being left to CTest's own limit. What the
// runtimes do once the program's statics have gone (LeakSanitizer's leak check) is never cut.
namespace ExitWatchdog {

// What the program ends with then, whatever its tests came to.
inline constexpr int kHungExitCode = 3;

void start(std::chrono::seconds limit);

}  // namespace ExitWatchdog
