#pragma once

#include <QList>
#include <QString>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/shared/extensions/async_result.h"

// Plays the new-order alert sound on this computer.
class IReprodutorAvisoSonoro {
public:
    virtual ~IReprodutorAvisoSonoro() = default;
    // Starts the sound file `arquivo`, repeating it until `parar` when `repetir`; otherwise
    // `terminou` runs, on the interface thread, once the single sound has ended.
    virtual void tocar(const QString& arquivo, bool repetir, std::function<void()> terminou) = 0;
    virtual void parar() = 0;
    // From `tocar` until `parar`, also after a single sound has ended.
    virtual bool tocando() const = 0;
};

// The new-order sound alert: played once, or repeated while some integrator's orders wait to be
// attended to. A new player is made for every sound and released when it stops.
class AvisoSonoroController : public QObject {
    Q_OBJECT
public:
    using NovoReprodutor = std::function<std::unique_ptr<IReprodutorAvisoSonoro>()>;

    // Without a player factory, this computer's own (Qt Multimedia on the default output).
    explicit AvisoSonoroController(QList<EnumIntegrador> integradores = {}, NovoReprodutor novoReprodutor = {},
                                   QObject* parent = nullptr);
    ~AvisoSonoroController() override;

    // Plays the alert, repeating it when `continuo` (the integrator then keeps it on). A sound
    // already playing goes on and no second one starts. A single sound is stopped 5 seconds
    // after it ended.
    void play(bool continuo, EnumIntegrador integrador);
    // Stops the alert (a single sound 5 seconds from now) and takes the integrator off those
    // keeping it on. With `integradorDesabilitado` (its integration was switched off) the sound
    // stops only when that integrator was the only one keeping it on; one that keeps nothing on
    // has nothing to stop, so that stop takes effect at once. The answer is given once the stop
    // took effect, for a caller that goes on only then.
    AsyncResult<bool> stop(std::optional<EnumIntegrador> integrador = std::nullopt, bool integradorDesabilitado = false);

    // The integrators whose continuous alert is on.
    const QList<EnumIntegrador>& integradores() const { return integradores_; }
    bool tocando() const { return reprodutor_ && reprodutor_->tocando(); }

    // The pause between the end of a single sound and its player's release.
    static constexpr int kEsperaParadaMs = 5000;
    // The shipped sound every alert plays.
    static QString som();

private:
    void parar(std::optional<EnumIntegrador> integrador, bool integradorDesabilitado);

    QList<EnumIntegrador> integradores_;
    NovoReprodutor novoReprodutor_;
    std::unique_ptr<IReprodutorAvisoSonoro> reprodutor_;
    bool repetindo_ = false;
};
