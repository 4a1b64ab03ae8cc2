#pragma once

#include <QFuture>
#include <atomic>
#include <QObject>

#include "app/shared/time/app_timer.h"

// The base of a background job: one pass of work every 10 seconds (or the interval the job
// gives) on a worker thread, never two at once (a tick that finds a pass still going is
// skipped, not queued). A failing pass is written to the daily log's message file and the next
// tick tries again; the owner never sees it. Lives on the user-interface thread.
class Polling : public QObject {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 10000;

    explicit Polling(QObject* parent = nullptr, int intervaloMs = kDurationMs);
    ~Polling() override;

    // Starts the ticks; nothing when already running.
    void start();
    // No pass starts after this; one going on is let finish.
    void stop();
    // Stops and waits for a pass going on to end. A subclass whose pass reads its own members
    // calls it in its destructor; the base's destructor calls it too.
    void finish();

    // Read also on other threads (a download asks whether a poller runs).
    bool running() const { return running_; }
    bool syncing() const { return syncing_; }

protected:
    // One pass of the job's work, on a worker thread; it may throw.
    virtual void process() = 0;

private:
    void tick();
    void sync();

    QFuture<void> pass_;
    std::atomic<bool> running_ = false;
    bool syncing_ = false;
    AppTimer timer_;
};
