#include "app/shared/time/espera_no_relogio.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "app/shared/time/app_timer.h"

struct EsperaNoRelogio::Estado {
    std::mutex mutex;
    std::condition_variable mudou;
    bool concluida = false;
    bool tempoEsgotado = false;
    QPointer<AppTimer> timer;
};

EsperaNoRelogio::EsperaNoRelogio() : estado_(std::make_shared<Estado>()) {}

EsperaNoRelogio::~EsperaNoRelogio() { concluir(); }

void EsperaNoRelogio::concluir() {
    {
        std::lock_guard lock(estado_->mutex);
        estado_->concluida = true;
    }
    estado_->mudou.notify_all();
}

bool EsperaNoRelogio::esperar(int ms) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        throw std::logic_error("a clock wait blocks a worker, never the application's thread");
    const std::shared_ptr<Estado> estado = estado_;
    QMetaObject::invokeMethod(
        app,
        [estado, ms] {
            std::lock_guard lock(estado->mutex);
            if (estado->concluida) return;
            auto* timer = new AppTimer();
            timer->setSingleShot(true);
            // A clock that goes (a test's, at its end) will never bring the time: the worker
            // would block for good, and the shared workers run short.
            const auto esgotar = [estado, timer] {
                {
                    std::lock_guard lock(estado->mutex);
                    estado->tempoEsgotado = true;
                }
                estado->mudou.notify_all();
                timer->deleteLater();
            };
            QObject::connect(timer, &AppTimer::timeout, timer, esgotar);
            QObject::connect(timer, &AppTimer::clockGone, timer, esgotar);
            estado->timer = timer;
            timer->start(ms);
        },
        Qt::QueuedConnection);
    std::unique_lock lock(estado->mutex);
    estado->mudou.wait(lock, [&estado] { return estado->concluida || estado->tempoEsgotado; });
    // An end that came with the time-out still counts as an end.
    const bool concluida = estado->concluida;
    // A timer still pending goes with the wait it served. It is looked at only on the
    // application's thread, where it is deleted: from here it could go between the look and a
    // call posted to it, and the call would then reach a deleted object.
    QMetaObject::invokeMethod(
        app, [estado] { delete estado->timer.data(); }, Qt::QueuedConnection);
    return concluida;
}

void EsperaNoRelogio::pausar(int ms) { EsperaNoRelogio().esperar(ms); }
