#pragma once

#include <exception>
#include <functional>

#include "app/shared/components/filtros/ultima_consulta.h"

// A listing's search run on the benchmark's own thread, so the search has ended, rows listed,
// when its flow returns: the timings are the search's, not a worker's hand-over.
inline UltimaConsulta::Executor consultaNaThread() {
    return [](std::function<void()> trabalho) {
        std::exception_ptr falha;
        try {
            trabalho();
        } catch (...) {
            falha = std::current_exception();
        }
        return AsyncResult<std::exception_ptr>::given(falha);
    };
}
