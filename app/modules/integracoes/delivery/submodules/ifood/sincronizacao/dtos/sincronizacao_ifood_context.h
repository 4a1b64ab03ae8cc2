#pragma once

#include <QStringList>
#include <atomic>

// What one screen's menu runs share with it: the texts of the entities that failed in the last
// run, and the operator's request to stop, set on the screen's thread while the run reads it
// on its worker between steps.
struct SincronizacaoIFoodContext {
    QStringList errosSincronizacao;
    std::atomic<bool> cancelado = false;
};
