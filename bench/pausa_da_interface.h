#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

// The longest the user-interface thread goes without turning its loop, seen by a 1 ms timer on
// it: a screen or a save that left its work on that thread shows as a long pause.
class PausaDaInterface {
public:
    PausaDaInterface() {
        volta_.setInterval(1);
        QObject::connect(&volta_, &QTimer::timeout, [this] { marcar(); });
    }
    // Counts from now; `relogio` started already gives the origin.
    void comecar(const QElapsedTimer& relogio) {
        relogio_ = &relogio;
        ultimaVolta_ = relogio.elapsed();
        volta_.start();
    }
    // The longest pause, up to this moment.
    qint64 parar() {
        volta_.stop();
        marcar();
        return maxima_;
    }

private:
    void marcar() {
        const qint64 agora = relogio_->elapsed();
        maxima_ = std::max(maxima_, agora - ultimaVolta_);
        ultimaVolta_ = agora;
    }

    QTimer volta_;
    const QElapsedTimer* relogio_ = nullptr;
    qint64 ultimaVolta_ = 0;
    qint64 maxima_ = 0;
};
