#include "app/shared/components/dialogs/off_ui_thread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "app/shared/components/dialogs/owner_thread_gone_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/worker_pool.h"

namespace OffUiThread {
namespace {

// A step a worker waits for on another thread. It starts at most once and only while its
// worker still waits, since it refers to the worker's frame.
struct Step {
    enum class State { queued, running, done, givenUp };
    Step(QThread* thread, bool flow) : thread(thread), flow(flow) {}
    QThread* const thread;
    // A flow started there may stay suspended on that thread's event loop.
    const bool flow;
    State state = State::queued;
    std::exception_ptr failure;
};

// Which threads still turn their event loop, and the steps workers wait for on each. A
// thread's loop ends for good when its QThread finishes; the user-interface thread's, when the
// application's loop has returned or the application object goes (a test program never turns
// that loop). No queued call is run there after that, so the steps waiting there are given up
// and new ones refused, rather than leaving their workers waiting for ever, and with them
// whoever waits for those workers: the pools' destructors at exit, a service's destructor as
// the window closes.
class Loops {
public:
    static Loops& instance() {
        // Never destroyed: workers may still step here while the program's statics go.
        static Loops* const loops = new Loops;
        return *loops;
    }

    void applicationStarted(QThread* uiThread) {
        std::lock_guard lock(mutex_);
        uiThread_ = uiThread;
        ended_.remove(uiThread);
    }

    void applicationEnded() { end(uiThread()); }

    // Learns when `thread` ends; the user-interface thread is followed through the application.
    void watch(QThread* thread) {
        {
            std::lock_guard lock(mutex_);
            if (thread == uiThread_ || watched_.contains(thread)) return;
            watched_.insert(thread);
        }
        QObject::connect(thread, &QThread::started, [this, thread] { restarted(thread); });
        QObject::connect(thread, &QThread::finished, [this, thread] { end(thread); });
        QObject::connect(thread, &QObject::destroyed, [this, thread] { forget(thread); });
        // It may have ended before anyone watched it.
        if (thread->isFinished()) end(thread);
    }

    // Posts `call` to `receiver`, which lives on `thread`, unless that thread's loop has ended.
    template <typename Call>
    bool post(QObject* receiver, QThread* thread, Call call) {
        {
            std::lock_guard lock(mutex_);
            if (ended_.contains(thread)) return false;
            ++posting_;
        }
        // Unlocked: a call Qt refuses is destroyed at once, and that gives its step up.
        const bool posted = QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
        {
            std::lock_guard lock(mutex_);
            --posting_;
        }
        changed_.notify_all();
        return posted;
    }

    template <typename Call>
    bool postToApplication(Call call) {
        QObject* application = QCoreApplication::instance();
        return application && post(application, uiThread(), std::move(call));
    }

    // A new step towards `thread`; null once its loop has ended.
    std::shared_ptr<Step> enter(QThread* thread, bool flow) {
        std::lock_guard lock(mutex_);
        if (ended_.contains(thread)) return nullptr;
        waiting_.push_back(std::make_shared<Step>(thread, flow));
        return waiting_.back();
    }

    // On the step's thread, as its turn comes: whether it may run.
    bool start(Step& step) {
        std::lock_guard lock(mutex_);
        if (step.state != Step::State::queued) return false;
        step.state = Step::State::running;
        return true;
    }

    void finish(Step& step, std::exception_ptr failure) {
        {
            std::lock_guard lock(mutex_);
            if (step.state != Step::State::running) return;
            step.state = Step::State::done;
            step.failure = std::move(failure);
        }
        changed_.notify_all();
    }

    // Its call was destroyed: run, or dropped unrun (the owner deleted first).
    void dropped(Step& step) {
        {
            std::lock_guard lock(mutex_);
            if (step.state != Step::State::queued) return;
            step.state = Step::State::givenUp;
        }
        changed_.notify_all();
    }

    // Whether the step ran to its end; the worker waits here until it did or was given up.
    bool waitFor(const std::shared_ptr<Step>& step) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return step->state == Step::State::done || step->state == Step::State::givenUp; });
        waiting_.erase(std::find(waiting_.begin(), waiting_.end(), step));
        return step->state == Step::State::done;
    }

private:
    QThread* uiThread() {
        std::lock_guard lock(mutex_);
        return uiThread_;
    }

    // Once this returns, nothing is posted to the thread any more: the application object may go.
    void end(QThread* thread) {
        std::unique_lock lock(mutex_);
        ended_.insert(thread);
        for (const std::shared_ptr<Step>& step : waiting_) {
            if (step->thread != thread) continue;
            // A plain step running there ends by itself; a suspended flow is never resumed.
            if (step->state == Step::State::queued || (step->state == Step::State::running && step->flow))
                step->state = Step::State::givenUp;
        }
        changed_.notify_all();
        changed_.wait(lock, [this] { return posting_ == 0; });
    }

    void restarted(QThread* thread) {
        std::lock_guard lock(mutex_);
        ended_.remove(thread);
    }

    void forget(QThread* thread) {
        std::lock_guard lock(mutex_);
        ended_.remove(thread);
        watched_.remove(thread);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    QThread* uiThread_ = nullptr;
    QSet<QThread*> ended_;
    QSet<QThread*> watched_;
    std::vector<std::shared_ptr<Step>> waiting_;
    int posting_ = 0;
};

void endTheApplicationsLoop() { Loops::instance().applicationEnded(); }

// Run as every application object is made.
void followTheApplicationsLoop() {
    QCoreApplication* application = QCoreApplication::instance();
    Loops::instance().applicationStarted(application->thread());
    QObject::connect(application, &QCoreApplication::aboutToQuit, endTheApplicationsLoop);
    qAddPostRoutine(endTheApplicationsLoop);
}

// Runs `begin` on `owner`'s thread and waits until the step it was given has ended there;
// rethrows the step's failure, and throws OwnerThreadGoneException when the step was given up.
void waitForStepOnThreadOf(QObject* owner, bool flow, std::function<void(std::shared_ptr<Step>)> begin) {
    Loops& loops = Loops::instance();
    QThread* thread = owner->thread();
    loops.watch(thread);
    const std::shared_ptr<Step> step = loops.enter(thread, flow);
    if (!step) throw OwnerThreadGoneException();
    // Held by the posted call alone, so that it tells when the call goes.
    std::shared_ptr<void> whenDropped(nullptr, [step](void*) { Loops::instance().dropped(*step); });
    loops.post(owner, thread, [step, whenDropped = std::move(whenDropped), begin = std::move(begin)] {
        if (Loops::instance().start(*step)) begin(step);
    });
    if (!loops.waitFor(step)) throw OwnerThreadGoneException();
    if (step->failure) std::rethrow_exception(step->failure);
}

QCoro::Task<> runThenTell(std::function<QCoro::Task<>()> flow, std::shared_ptr<Step> step) {
    std::exception_ptr failure;
    try {
        co_await flow();
    } catch (...) {
        failure = std::current_exception();
    }
    Loops::instance().finish(*step, failure);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(followTheApplicationsLoop)

void run(QObject* receiver, std::function<void()> work,
         std::function<void(std::exception_ptr failure)> done) {
    QPointer<QObject> guard(receiver);
    workerPool()->start([guard, work = std::move(work), done = std::move(done)] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted to the application object, which outlives every receiver; the receiver is
        // checked on the user-interface thread, where it can only be deleted. Nobody hears of
        // it once that thread's loop has ended.
        Loops::instance().postToApplication([guard, done, failure] {
            if (guard && done) done(failure);
        });
    });
}

AsyncResult<std::exception_ptr> outcomeOf(std::function<void()> work) {
    AsyncResult<std::exception_ptr> outcome;
    run(QCoreApplication::instance(), std::move(work),
        [outcome](std::exception_ptr failure) { outcome.give(failure); });
    return outcome;
}

void runOnThreadOf(QObject* owner, const std::function<void()>& work) {
    if (!owner || QThread::currentThread() == owner->thread()) {
        work();
        return;
    }
    // No exception may cross the queued call: it is carried back and rethrown here.
    waitForStepOnThreadOf(owner, false, [&work](std::shared_ptr<Step> step) {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        Loops::instance().finish(*step, failure);
    });
}

void postToThreadOf(QObject* owner, std::function<void()> work) {
    if (!owner || QThread::currentThread() == owner->thread()) {
        work();
        return;
    }
    // No exception may reach the event loop. Nobody hears of it once that loop has ended.
    Loops::instance().post(owner, owner->thread(), [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        } catch (...) {
            Logger::saveLogFile(QStringLiteral("Falha desconhecida ao avisar a interface."));
        }
    });
}

void awaitOnThreadOf(QObject* owner, std::function<QCoro::Task<>()> flow) {
    if (!owner || QThread::currentThread() == owner->thread())
        throw std::logic_error("a flow of this thread cannot be waited for on it");
    waitForStepOnThreadOf(owner, true, [flow = std::move(flow)](std::shared_ptr<Step> step) mutable {
        runThenTell(std::move(flow), std::move(step));
    });
}

}  // namespace OffUiThread
