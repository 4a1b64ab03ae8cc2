#pragma once

// The work a test started on the application's pools (a worker still finishing, what it hands
// back to this thread, what that starts in turn), let end as the application's own event loop
// would carry it on: this thread runs what the workers post to it meanwhile.
namespace PendingWork {

// Whether it all ended within `limitMs`.
bool endWithin(int limitMs);

// The same once a failed assertion has ended a test mid-flow, after dropping the test's
// watchers for screens it never reached: they refer into its ended frame, and would act on the
// next test's screens or abort the run over them.
bool endAfterFailure(int limitMs);

}  // namespace PendingWork
