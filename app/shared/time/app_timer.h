#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Clock;

// A timer of the application, read from the current Clock: the same calls as a QTimer, so
// a test that moves a manual clock fires it without waiting. Stopped when destroyed.
class AppTimer : public QObject {
    Q_OBJECT
public:
    explicit AppTimer(QObject* parent = nullptr);
    ~AppTimer() override;

    void setInterval(int ms) { interval_ = ms; }
    int interval() const { return interval_; }
    void setSingleShot(bool singleShot) { singleShot_ = singleShot; }
    bool isSingleShot() const { return singleShot_; }
    bool isActive() const { return clock_ != nullptr; }

    // (Re)starts the count from now.
    void start();
    void start(int ms);
    void stop();

    // Runs `action` once, `ms` from now, unless `context` (when given) is gone by then. A clock
    // that goes before the time came deletes the action with its timer.
    static void singleShot(int ms, QObject* context, std::function<void()> action);

signals:
    void timeout();
    // The clock it was running on went before its time came (a test's clock, at the test's
    // end): no timeout will come.
    void clockGone();

private:
    friend class Clock;
    void fire();

    int interval_ = 0;
    bool singleShot_ = false;
    // Made by singleShot: nothing but its clock holds it until it fires.
    bool oneOff_ = false;
    // The clock it runs on while active.
    Clock* clock_ = nullptr;
    QTimer system_;
};
