#pragma once

#include <QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/extensions/async_result.h"

// The queries of one listing, whose filters may be applied again while the previous query
// still runs: each runs on a worker and comes back marked when another was started after it, so
// only the one started last lists (or shows its failure) and a slow query never replaces the
// rows of one started after it.
class UltimaConsulta {
public:
    // Runs a query's work off the user-interface thread and gives its failure (null on
    // success) back on it.
    using Executor = std::function<AsyncResult<std::exception_ptr>(std::function<void()>)>;

    // Without `executor` the work goes to the worker pool.
    explicit UltimaConsulta(Executor executor = {});

    // How a query ended: its answer or its failure, and whether another query was started
    // meanwhile, in which case neither counts.
    template <typename T>
    struct Resposta {
        std::optional<T> valor;
        std::exception_ptr falha;
        bool substituida = false;
    };

    template <typename T>
    QCoro::Task<Resposta<T>> executar(std::function<T()> consulta) {
        const std::shared_ptr<Estado> estado = estado_;
        const unsigned long long minha = ++estado->iniciadas;
        auto valor = std::make_shared<std::optional<T>>();
        std::function<void()> trabalho = [consulta = std::move(consulta), valor] { valor->emplace(consulta()); };
        AsyncResult<std::exception_ptr> fim = executor_(std::move(trabalho));
        Resposta<T> resposta;
        resposta.falha = co_await fim;
        resposta.substituida = estado->iniciadas != minha;
        if (!resposta.falha) resposta.valor = std::move(*valor);
        co_return resposta;
    }

private:
    struct Estado {
        unsigned long long iniciadas = 0;
    };
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    Executor executor_;
};
