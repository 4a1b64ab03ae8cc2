#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QCoroTask>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>

#include "app/shared/extensions/future_extension.h"
#include "pkg_utils/exceptions/app_exception.h"

// The one answer of a hub operation: the first event that settles it wins, later ones find it
// settled and change nothing.
template <class T>
class PagamentoHubResultado {
public:
    PagamentoHubResultado() : promessa_(std::make_shared<QPromise<T>>()) { promessa_->start(); }

    QFuture<T> future() const { return promessa_->future(); }
    bool liquidado() const { return promessa_->future().isFinished(); }

    void resolver(T valor) const {
        if (liquidado()) return;
        promessa_->addResult(std::move(valor));
        promessa_->finish();
    }
    void falhar(const QString& mensagem) const {
        if (liquidado()) return;
        promessa_->setException(std::make_exception_ptr(AppException(mensagem)));
        promessa_->finish();
    }

    // Waits for the answer alone, however long it takes.
    QCoro::Task<T> aguardar() const {
        const QFuture<T> futuro = future();
        co_await FutureExtension::detail::finishesFirst(futuro, std::nullopt, std::nullopt);
        co_return FutureExtension::detail::outcome(futuro);
    }

private:
    std::shared_ptr<QPromise<T>> promessa_;
};

namespace PagamentoHubEspera {

// The window the charge and the cancellation wait in: news within it keeps them waiting.
inline constexpr std::chrono::milliseconds kJanela{10000};

// The keep-waiting question as the waiting windows call it: `perguntar` answers true to wait
// one more window. The question may outlast the wait (an answer came while it showed), so the
// state it writes is shared.
FutureExtension::TimeoutCallback perguntaDeContinuar(std::function<QCoro::Task<bool>()> perguntar,
                                                     std::shared_ptr<TimeoutHelperState> estado);

}  // namespace PagamentoHubEspera
