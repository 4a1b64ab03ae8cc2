#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <exception>
#include <utility>

// Runs the event loop until `tarefa` ends, woken by its end rather than by a poll, and rethrows
// its failure: a benchmark that waits for a flow this way times the flow and not its waiting
// (a wait that looks every 10 ms adds up to 10 ms to each turn of the loop that finds it
// unfinished).
inline void tarefaAteOFim(QCoro::Task<> tarefa) {
    QEventLoop laco;
    std::exception_ptr falha;
    bool terminou = false;
    const auto seguir = [&]() -> QCoro::Task<> {
        try {
            co_await std::move(tarefa);
        } catch (...) {
            falha = std::current_exception();
        }
        terminou = true;
        laco.quit();
    };
    QCoro::Task<> seguindo = seguir();
    if (!terminou) laco.exec();
    if (falha) std::rethrow_exception(falha);
}
