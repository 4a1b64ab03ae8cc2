#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Bounds a run of sent rows or feed entries committed together: a kill loses at most that
// much work (sent or fetched again by the next cycle), and a slow server never holds it long.
class LimiteDoGrupo {
public:
    static constexpr qsizetype kMaximo = 100;
    static constexpr qint64 kMaximoMs = 1000;

    LimiteDoGrupo() { inicio_.start(); }
    bool cheio(qsizetype tamanho) const { return tamanho >= kMaximo || (tamanho > 0 && inicio_.elapsed() >= kMaximoMs); }
    void reiniciar() { inicio_.restart(); }

private:
    QElapsedTimer inicio_;
};
