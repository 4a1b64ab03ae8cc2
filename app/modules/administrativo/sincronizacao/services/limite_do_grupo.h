#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Bounds a run of sent rows or feed entries committed together: a kill loses at most that
// much work (sent or fetched again by the next cycle), and a slow server never holds it long.
class LimiteDoGrupo {
public:
    // Feed entries: their run is one write transaction, which the counter's own writes wait for.
    static constexpr qsizetype kMaximo = 100;
    // Sent rows: their run only leaves the queue, a short transaction however long the run, so
    // on a fast server the time bounds it and a cycle waits for the disk once a second at most.
    static constexpr qsizetype kMaximoEnviadas = 1000;
    static constexpr qint64 kMaximoMs = 1000;

    explicit LimiteDoGrupo(qsizetype maximo = kMaximo) : maximo_(maximo) { inicio_.start(); }
    bool cheio(qsizetype tamanho) const { return tamanho >= maximo_ || (tamanho > 0 && inicio_.elapsed() >= kMaximoMs); }
    void reiniciar() { inicio_.restart(); }

private:
    qsizetype maximo_;
    QElapsedTimer inicio_;
};
