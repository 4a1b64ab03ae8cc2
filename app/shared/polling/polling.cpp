#include "app/shared/polling/polling.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

Polling::Polling(QObject* parent, int intervaloMs) : QObject(parent) {
    timer_.setInterval(intervaloMs);
    connect(&timer_, &AppTimer::timeout, this, &Polling::tick);
}

Polling::~Polling() { finish(); }

void Polling::finish() {
    stop();
    pass_.waitForFinished();
}

void Polling::start() {
    if (running_) return;
    running_ = true;
    timer_.start();
}

void Polling::stop() { running_ = false; }

void Polling::tick() {
    // A stopped job's timer ends at its next tick.
    if (!running_) {
        timer_.stop();
        return;
    }
    sync();
}

void Polling::sync() {
    if (syncing_) return;
    syncing_ = true;
    pass_ = QtConcurrent::run([this] {
        try {
            process();
        } catch (const std::exception& error) {
            Logger::saveLogFile(error, QString(), /*isMessage=*/true);
        } catch (...) {
            Logger::saveLogFile(QStringLiteral("Falha desconhecida na rotina em segundo plano."), QString(), true);
        }
    });
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        syncing_ = false;
        watcher->deleteLater();
    });
    watcher->setFuture(pass_);
}
