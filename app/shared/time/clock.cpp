/*
 * Keeps the current clock in one process-wide atomic pointer, where null stands for a lazily built
 * system clock that hands the work to the QTimer inside each AppTimer. AppTimer starts and stops
 * through the virtual calls, and the static helpers let a clock reach the timer's private members.
 */
#include "app/shared/time/clock.h"

#include <atomic>

#include "app/shared/time/app_timer.h"

namespace clock_detail {

// Qt's own timers and the system's time.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

protected:
    void schedule(AppTimer& timer, int ms) override {
        QTimer& system = systemTimer(timer);
        system.setSingleShot(timer.isSingleShot());
        system.start(ms);
    }
    void cancel(AppTimer& timer) override { systemTimer(timer).stop(); }
};

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

std::atomic<Clock*>& installed() {
    static std::atomic<Clock*> clock{nullptr};
    return clock;
}

}  // namespace clock_detail

Clock& Clock::current() {
    Clock* clock = clock_detail::installed().load();
    return clock ? *clock : clock_detail::systemClock();
}

Clock* Clock::install(Clock* clock) { return clock_detail::installed().exchange(clock); }

void Clock::fire(AppTimer& timer) { timer.fire(); }

// Clearing clock_ first makes the stop() in the timer's destructor return early, so deleting a
// one-off never calls back into the clock letting it go.
void Clock::forget(AppTimer& timer) {
    timer.clock_ = nullptr;
    if (timer.oneOff_) {
        delete &timer;
        return;
    }
    emit timer.clockGone();
}

QTimer& Clock::systemTimer(AppTimer& timer) { return timer.system_; }
