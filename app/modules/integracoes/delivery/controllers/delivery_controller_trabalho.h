#pragma once

#include <QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/components/dialogs/off_ui_thread.h"

// What the board controller's files and the order view's flows share: blocking service calls run
// on a worker and their value comes back to the flow on its own thread.
namespace delivery_controller {

template <typename T>
QCoro::Task<T> noTrabalhador(std::function<T()> leitura) {
    auto valor = std::make_shared<std::optional<T>>();
    std::function<void()> trabalho = [leitura = std::move(leitura), valor] { valor->emplace(leitura()); };
    AsyncResult<std::exception_ptr> fim = OffUiThread::outcomeOf(std::move(trabalho));
    const std::exception_ptr falha = co_await fim;
    if (falha) std::rethrow_exception(falha);
    co_return std::move(**valor);
}

inline QCoro::Task<> noTrabalhador(std::function<void()> trabalho) {
    AsyncResult<std::exception_ptr> fim = OffUiThread::outcomeOf(std::move(trabalho));
    const std::exception_ptr falha = co_await fim;
    if (falha) std::rethrow_exception(falha);
}

}  // namespace delivery_controller
