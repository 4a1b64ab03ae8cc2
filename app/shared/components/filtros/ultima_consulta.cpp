/*
 * Falls back to the worker pool when the executor given is empty, so `executor_` is callable.
 */
#include "app/shared/components/filtros/ultima_consulta.h"

#include "app/shared/components/dialogs/off_ui_thread.h"

UltimaConsulta::UltimaConsulta(Executor executor) : executor_(std::move(executor)) {
    if (!executor_) executor_ = [](std::function<void()> trabalho) { return OffUiThread::outcomeOf(std::move(trabalho)); };
}
