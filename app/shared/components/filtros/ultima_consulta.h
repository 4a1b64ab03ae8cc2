#pragma once

#include <QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/extensions/async_result.h"

// The queries of one listing, whose filters may be applied again while the previous query
// still runs: each runs on a worker, and only the one started last gives its answer, so a slow
// query never replaces the rows of one started after it.
class UltimaConsulta {
public:
    // Runs a query's work off the user-interface thread and gives its failure (null on
    // success) back on it.
    using Executor = std::function<AsyncResult<std::exception_ptr>(std::function<void()>)>;

    // Without `executor` the work goes to the worker pool.
    explicit UltimaConsulta(Executor executor = {});

    // The query's answer, or none once another query was started meanwhile. The failure of
    // the query started last is rethrown; one of a query left behind is dropped with it.
    template <typename T>
    QCoro::Task<std::optional<T>> executar(std::function<T()> consulta) {
        const std::shared_ptr<Estado> estado = estado_;
        const unsigned long long minha = ++estado->iniciadas;
        auto resposta = std::make_shared<std::optional<T>>();
        std::function<void()> trabalho = [consulta = std::move(consulta), resposta] { resposta->emplace(consulta()); };
        AsyncResult<std::exception_ptr> fim = executor_(std::move(trabalho));
        const std::exception_ptr falha = co_await fim;
        if (estado->iniciadas != minha) co_return std::nullopt;
        if (falha) std::rethrow_exception(falha);
        co_return std::move(*resposta);
    }

private:
    struct Estado {
        unsigned long long iniciadas = 0;
    };
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    Executor executor_;
};
