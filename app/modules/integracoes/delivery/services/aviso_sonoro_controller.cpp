/*
 * Holds one player at most, plus the list of integrators that asked for a repeating sound. A
 * request made while a sound plays only extends that list. The end of a single sound and a
 * caller's stop both finish in parar, the one place that releases the player and shortens the
 * list.
 */
#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"

#include <QPointer>

#include "app/modules/integracoes/delivery/services/reprodutor_aviso_sonoro.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/utils/assets.h"

AvisoSonoroController::AvisoSonoroController(QList<EnumIntegrador> integradores, NovoReprodutor novoReprodutor,
                                             QObject* parent)
    : QObject(parent), integradores_(std::move(integradores)), novoReprodutor_(std::move(novoReprodutor)) {
    if (!novoReprodutor_) novoReprodutor_ = [] { return std::make_unique<ReprodutorAvisoSonoro>(); };
}

QString AvisoSonoroController::som() { return Assets::path(QStringLiteral("sounds/aviso_sonoro.wav")); }

AvisoSonoroController::~AvisoSonoroController() = default;

void AvisoSonoroController::play(bool continuo, EnumIntegrador integrador) {
    // Recorded before the early return, so a request made during a sound still counts later.
    // repetindo_ keeps describing the sound already playing.
    if (continuo && !integradores_.contains(integrador)) integradores_.append(integrador);
    if (tocando()) return;
    reprodutor_ = novoReprodutor_();
    repetindo_ = continuo;
    QPointer<AvisoSonoroController> self(this);
    IReprodutorAvisoSonoro* tocado = reprodutor_.get();
    // The callback may outlive the controller, hence the QPointer. tocado is only compared, never
    // dereferenced, as its player may be gone.
    reprodutor_->tocar(som(), continuo, [self, tocado] {
        // Only for the player still held: one stopped and replaced meanwhile has nothing left.
        if (self && self->reprodutor_.get() == tocado) self->stop();
    });
}

AsyncResult<bool> AvisoSonoroController::stop(std::optional<EnumIntegrador> integrador, bool integradorDesabilitado) {
    const AsyncResult<bool> parado;
    const bool semEfeito = integrador && integradorDesabilitado && !integradores_.contains(*integrador);
    if (reprodutor_ && !repetindo_ && !semEfeito) {
        AppTimer::singleShot(kEsperaParadaMs, this, [this, integrador, integradorDesabilitado, parado] {
            parar(integrador, integradorDesabilitado);
            parado.give(true);
        });
        return parado;
    }
    parar(integrador, integradorDesabilitado);
    parado.give(true);
    return parado;
}

void AvisoSonoroController::parar(std::optional<EnumIntegrador> integrador, bool integradorDesabilitado) {
    // Worked out before the removal below: with two integrators listed, switching off the first
    // leaves the player running, and the second then finds a list of one and stops it.
    const bool soEste = integrador && integradores_.size() == 1 && integradores_.first() == *integrador;
    if ((!integrador || !integradorDesabilitado || soEste) && reprodutor_) {
        reprodutor_->parar();
        reprodutor_.reset();
    }
    if (integrador) integradores_.removeAll(*integrador);
}
