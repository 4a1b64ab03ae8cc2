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
            retida_ = Retida{std::move(leitura), {}};
            return retida_->fim;
        };
    }

    void soltar(bool falha) {
        std::exception_ptr erro;
        try {
            if (falha) throw AppException(QStringLiteral("database is locked"));
            retida_->leitura();
        } catch (...) {
            erro = std::current_exception();
        }
        retida_->fim.give(erro);
    }

private:
    struct Retida {
        std::function<void()> leitura;
        AsyncResult<std::exception_ptr> fim;
    };
    std::optional<Retida> retida_;
};
