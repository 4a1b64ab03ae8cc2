#pragma once

#include <QCoroTask>
#include <QObject>
#include <exception>
#include <functional>

#include "app/shared/extensions/async_result.h"

// Runs long work on a worker thread and hands its outcome back to the user-interface thread
// as a queued call, with the failure (null on success) captured rather than thrown, so no
// exception ever reaches the event loop. `done` is skipped when `receiver` is gone by then, or
// the user-interface thread's loop has ended.
namespace OffUiThread {

void run(QObject* receiver, std::function<void()> work,
         std::function<void(std::exception_ptr failure)> done);

// Runs `work` on a worker thread; its outcome (the failure, null on success) is given on the
// user-interface thread once it has ended, for a flow to await.
AsyncResult<std::exception_ptr> outcomeOf(std::function<void()> work);

// Runs `work` on the thread `owner` lives on and waits for it to end, its failure rethrown to
// the caller: the steps of a worker's operation that touch a store or open a system dialog.
// Called on that thread already (or without an owner), it simply runs `work`. When that
// thread's event loop has ended for good (its QThread finished; for the user-interface thread,
// the application's loop returned or the application object goes) or `owner` is deleted
// before `work`'s turn, `work` never runs and OwnerThreadGoneException ends the worker's
// operation instead of leaving it waiting for ever.
void runOnThreadOf(QObject* owner, const std::function<void()>& work);

// Runs `work` on the thread `owner` lives on without waiting for it: at once when called there
// (or without an owner), else queued to that thread, where a failure is logged. For a worker's
// step that only tells that thread something: a worker that waited there could wait for ever
// on a thread that is itself waiting for the worker (closing the application waits for the
// sync's cycle to end). Once that thread's event loop has ended, `work` is dropped.
void postToThreadOf(QObject* owner, std::function<void()> work);

// Starts `flow` on the thread `owner` lives on and blocks the calling worker until it ends,
// its failure rethrown: a worker's step that asks the operator through a dialog, which the
// user-interface thread shows from its own event loop. Called on `owner`'s thread (which would
// have to spin a loop of its own) it throws std::logic_error instead. Like runOnThreadOf, it
// throws OwnerThreadGoneException once that thread's loop has ended, also while the flow is
// suspended there: nothing resumes a flow on a loop that no longer turns.
void awaitOnThreadOf(QObject* owner, std::function<QCoro::Task<>()> flow);

}  // namespace OffUiThread
