#pragma once

#include <functional>
#include <optional>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "pkg_utils/exceptions/app_exception.h"

// A search executor for tests of overlapping searches: reads run on the worker pool, except
// while `reter` is set, when the read is held back until `soltar` runs it on the real file as it
// is then, or fails it as a locked database would.
class ConsultaRetida {
public:
    bool reter = false;

    UltimaConsulta::Executor executor() {
        return [this](std::function<void()> leitura) {
            if (!reter) return OffUiThread::outcomeOf(std::move(leitura));
            retida_ = Retida{std::move(leitura), {}, {}};
            return retida_->fim;
        };
    }

    void soltar(bool falha) {
        if (falha) retida_->falha = std::make_exception_ptr(AppException(QStringLiteral("database is locked")));
        else ler();
        entregar();
    }

    // The two halves of `soltar(false)`, so a test can change the file and ask again between a
    // read and its answer: the held read run on the real file as it is now, its answer kept
    // back until `entregar` gives it.
    void ler() {
        try {
            retida_->leitura();
        } catch (...) {
            retida_->falha = std::current_exception();
        }
    }
    void entregar() { retida_->fim.give(retida_->falha); }

    // Whether a read is held back and not answered yet.
    bool retendo() const { return retida_ && !retida_->fim.isGiven(); }

private:
    struct Retida {
        std::function<void()> leitura;
        AsyncResult<std::exception_ptr> fim;
        std::exception_ptr falha;
    };
    std::optional<Retida> retida_;
};
