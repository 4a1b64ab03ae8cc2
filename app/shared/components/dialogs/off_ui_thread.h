#pragma once

#include <QObject>
#include <exception>
#include <functional>

// Runs long work on a worker thread and hands its outcome back to the user-interface thread
// as a queued call, with the failure (null on success) captured rather than thrown, so no
// exception ever reaches the event loop. `done` is skipped when `receiver` is gone by then.
namespace OffUiThread {

void run(QObject* receiver, std::function<void()> work,
         std::function<void(std::exception_ptr failure)> done);

}  // namespace OffUiThread
