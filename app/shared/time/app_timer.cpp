#include "app/shared/time/app_timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include "app/shared/time/clock.h"

AppTimer::AppTimer(QObject* parent) : QObject(parent) {
    connect(&system_, &QTimer::timeout, this, &AppTimer::fire);
}

AppTimer::~AppTimer() { stop(); }

void AppTimer::start() {
    stop();
    clock_ = &Clock::current();
    clock_->schedule(*this, interval_);
}

void AppTimer::start(int ms) {
    interval_ = ms;
    start();
}

void AppTimer::stop() {
    if (clock_ == nullptr) return;
    Clock* clock = clock_;
    clock_ = nullptr;
    clock->cancel(*this);
}

void AppTimer::fire() {
    if (clock_ == nullptr) return;
    if (singleShot_) clock_ = nullptr;
    emit timeout();
}

void AppTimer::singleShot(int ms, QObject* context, std::function<void()> action) {
    // Not the context's child: the action may well delete the context, and with it the timer
    // in the middle of its own signal. The application's, when made on its thread, so that one
    // still waiting (a notice's four seconds) goes with the application.
    QCoreApplication* application = QCoreApplication::instance();
    auto* timer = new AppTimer(application && application->thread() == QThread::currentThread() ? application : nullptr);
    timer->oneOff_ = true;
    timer->setSingleShot(true);
    connect(timer, &AppTimer::timeout, timer,
            [timer, context = QPointer<QObject>(context), guarded = context != nullptr, action = std::move(action)] {
                timer->deleteLater();
                if (!guarded || context) action();
            });
    timer->start(ms);
}
