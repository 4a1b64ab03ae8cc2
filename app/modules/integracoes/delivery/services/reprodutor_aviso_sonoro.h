#pragma once

#include <QSoundEffect>

#include "app/modules/integracoes/delivery/services/aviso_sonoro_controller.h"

// This computer's player of the alert sound, on its default audio output. A sound it cannot
// play (an unreadable file, no audio output) is written to the log; a single one then counts as
// ended at once, so the alert is released as after a sound that played.
class ReprodutorAvisoSonoro : public IReprodutorAvisoSonoro {
public:
    ReprodutorAvisoSonoro();

    void tocar(const QString& arquivo, bool repetir, std::function<void()> terminou) override;
    void parar() override;
    bool tocando() const override { return tocando_; }

    // Where loading the file stands (ready once it was read whole, an error when it could not be).
    QSoundEffect::Status status() const { return som_.status(); }

private:
    void falhou(const QString& motivo);

    QSoundEffect som_;
    bool tocando_ = false;
    bool repetir_ = false;
    QString arquivo_;
    std::function<void()> terminou_;
};
