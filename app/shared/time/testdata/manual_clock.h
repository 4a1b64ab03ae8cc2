#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <algorithm>

#include "app/shared/time/app_timer.h"
#include "app/shared/time/clock.h"

// A clock for tests: time stands still until the test moves it, and the timers due meanwhile
// fire in order, each at its own time (a timer started by another one fires too when its
// time falls in the same move). Qt's animations follow it too, a frame every 16 ms of the
// move. It is the current clock while it lives.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 2), QTime(10, 0)))
        : start_(std::move(start)), previous_(install(this)), animations_(elapsed_) {
        animations_.install();
    }
    ~ManualClock() override {
        animations_.uninstall();
        install(previous_);
        // One at a time off the list: a one-off deleted here takes its action's captures, and
        // a timer they own, still waiting here, takes itself off the list as it goes.
        while (!pending_.isEmpty()) forget(*pending_.takeFirst().timer);
    }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    QDateTime now() const override { return start_.addMSecs(elapsed_); }

    void advance(int ms) {
        const qint64 end = elapsed_ + std::max(0, ms);
        do {
            // What was posted meanwhile first: Qt starts an animation, and a future hands its
            // result over, with a posted event.
            QCoreApplication::sendPostedEvents();
            fireUntil(std::min(end, elapsed_ + kFrameMs));
            if (animations_.isRunning()) animations_.advance();
        } while (elapsed_ < end);
    }

    // Timers waiting for their time.
    qsizetype pending() const { return pending_.size(); }
    // How long until each of them fires, soonest first: a test tells what the code waits for
    // (a pause, a deadline) by its time, where the number of timers cannot.
    QList<qint64> dueIn() const {
        QList<qint64> left;
        for (const Pending& waiting : pending_) left.append(waiting.due - elapsed_);
        std::sort(left.begin(), left.end());
        return left;
    }

protected:
    void schedule(AppTimer& timer, int ms) override { pending_.append({&timer, elapsed_ + std::max(0, ms), order_++}); }
    void cancel(AppTimer& timer) override {
        pending_.removeIf([&timer](const Pending& pending) { return pending.timer == &timer; });
    }

private:
    static constexpr qint64 kFrameMs = 16;

    // Qt's animations read the time from here while a manual clock lives.
    class AnimationDriver : public QAnimationDriver {
    public:
        explicit AnimationDriver(const qint64& elapsed) : elapsed_(elapsed) {}
        qint64 elapsed() const override { return elapsed_; }

    private:
        const qint64& elapsed_;
    };

    void fireUntil(qint64 end) {
        for (;;) {
            const auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            if (next == pending_.end() || next->due > end) break;
            const Pending due = *next;
            pending_.erase(next);
            elapsed_ = due.due;
            if (!due.timer->isSingleShot()) pending_.append({due.timer, due.due + std::max(1, due.timer->interval()), order_++});
            fire(*due.timer);
        }
        elapsed_ = end;
    }

    struct Pending {
        AppTimer* timer;
        qint64 due;
        qint64 order;
    };

    QDateTime start_;
    Clock* previous_;
    qint64 elapsed_ = 0;
    qint64 order_ = 0;
    QList<Pending> pending_;
    AnimationDriver animations_;
};
