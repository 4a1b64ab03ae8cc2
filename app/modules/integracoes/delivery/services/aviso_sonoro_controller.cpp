#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"

#include <QApplication>
#include <QPointer>

#include "app/shared/time/app_timer.h"

namespace aviso_sonoro_controller {
namespace {

// The system's alert sound, rung again every two seconds while it repeats. A single ring has
// ended as soon as it was rung, yet its player still counts as playing until it is stopped:
// a request in the 5 seconds before its release must not start a second sound.
class ReprodutorDoSistema : public IReprodutorAvisoSonoro {
public:
    void tocar(bool repetir, std::function<void()> terminou) override {
        tocando_ = true;
        QApplication::beep();
        if (repetir) {
            QObject::connect(&repeticao_, &AppTimer::timeout, [] { QApplication::beep(); });
            repeticao_.start(kIntervaloMs);
            return;
        }
        AppTimer::singleShot(0, &repeticao_, std::move(terminou));
    }
    void parar() override {
        tocando_ = false;
        repeticao_.stop();
    }
    bool tocando() const override { return tocando_; }

private:
    static constexpr int kIntervaloMs = 2000;
    bool tocando_ = false;
    AppTimer repeticao_;
};

}  // namespace
}  // namespace aviso_sonoro_controller

AvisoSonoroController::AvisoSonoroController(QList<EnumIntegrador> integradores, NovoReprodutor novoReprodutor,
                                             QObject* parent)
    : QObject(parent), integradores_(std::move(integradores)), novoReprodutor_(std::move(novoReprodutor)) {
    if (!novoReprodutor_)
        novoReprodutor_ = [] { return std::make_unique<aviso_sonoro_controller::ReprodutorDoSistema>(); };
}

AvisoSonoroController::~AvisoSonoroController() = default;

void AvisoSonoroController::play(bool continuo, EnumIntegrador integrador) {
    if (continuo && !integradores_.contains(integrador)) integradores_.append(integrador);
    if (tocando()) return;
    reprodutor_ = novoReprodutor_();
    repetindo_ = continuo;
    QPointer<AvisoSonoroController> self(this);
    IReprodutorAvisoSonoro* tocado = reprodutor_.get();
    reprodutor_->tocar(continuo, [self, tocado] {
        // Only for the player still held: one stopped and replaced meanwhile has nothing left.
        if (self && self->reprodutor_.get() == tocado) self->stop();
    });
}

void AvisoSonoroController::stop(std::optional<EnumIntegrador> integrador, bool integradorDesabilitado) {
    if (reprodutor_ && !repetindo_) {
        AppTimer::singleShot(kEsperaParadaMs, this,
                             [this, integrador, integradorDesabilitado] { parar(integrador, integradorDesabilitado); });
        return;
    }
    parar(integrador, integradorDesabilitado);
}

void AvisoSonoroController::parar(std::optional<EnumIntegrador> integrador, bool integradorDesabilitado) {
    const bool soEste = integrador && integradores_.size() == 1 && integradores_.first() == *integrador;
    if ((!integrador || !integradorDesabilitado || soEste) && reprodutor_) {
        reprodutor_->parar();
        reprodutor_.reset();
    }
    if (integrador) integradores_.removeAll(*integrador);
}
