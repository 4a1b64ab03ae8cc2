#pragma once

#include <QDateTime>

class AppTimer;
class QTimer;

// The application's one source of time: what time it is, and when its timers fire. Every
// timer of the application (a debounce, a countdown, a pause before an action) is an
// AppTimer, which runs on the current clock: the system's, unless a test put a manual clock
// in its place to move time instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    // The clock in use.
    static Clock& current();

protected:
    // Puts `clock` in place of the current one (null: the system's) and answers the one it
    // replaced. A timer already running stays on the clock it started on.
    static Clock* install(Clock* clock);

    // Fires `timer` once `ms` have passed, until `cancel`; a repeating timer again after each
    // interval. Only AppTimer calls them.
    virtual void schedule(AppTimer& timer, int ms) = 0;
    virtual void cancel(AppTimer& timer) = 0;

    // What a clock does when a timer's time comes.
    static void fire(AppTimer& timer);
    // A clock that goes leaves its timers stopped, each told by its clockGone signal, and
    // deletes the one-off timers of AppTimer::singleShot it was still to fire, which nothing
    // else holds.
    static void forget(AppTimer& timer);
    static QTimer& systemTimer(AppTimer& timer);

    friend class AppTimer;
};
