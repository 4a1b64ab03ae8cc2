#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"

// A player that sounds nothing: what it was asked to play, how, and whether it was stopped.
// Its single sound ends when the test calls `terminou`.
struct SomTocado {
    QString arquivo;
    bool repetir = false;
    bool parado = false;
    std::function<void()> terminou;
};

class ReprodutorDeTeste : public IReprodutorAvisoSonoro {
public:
    explicit ReprodutorDeTeste(std::shared_ptr<SomTocado> tocado) : tocado_(std::move(tocado)) {}
    void tocar(const QString& arquivo, bool repetir, std::function<void()> terminou) override {
        tocado_->arquivo = arquivo;
        tocado_->repetir = repetir;
        tocado_->terminou = std::move(terminou);
    }
    void parar() override { tocado_->parado = true; }
    bool tocando() const override { return !tocado_->parado; }

private:
    std::shared_ptr<SomTocado> tocado_;
};
