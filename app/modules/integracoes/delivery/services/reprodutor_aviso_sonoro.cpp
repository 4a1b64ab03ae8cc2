#include "app/modules/integracoes/delivery/services/reprodutor_aviso_sonoro.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

#include "app/shared/utils/logger.h"

ReprodutorAvisoSonoro::ReprodutorAvisoSonoro() {
    QObject::connect(&som_, &QSoundEffect::statusChanged, [this] {
        if (som_.status() == QSoundEffect::Error) falhou(QStringLiteral("o arquivo não pôde ser lido"));
    });
    // A single sound has ended when it stops by itself; a stop asked by `parar` ends nothing.
    QObject::connect(&som_, &QSoundEffect::playingChanged, [this] {
        if (som_.isPlaying() || !tocando_ || repetir_ || !terminou_) return;
        std::function<void()> terminou = std::move(terminou_);
        terminou_ = nullptr;
        terminou();
    });
}

void ReprodutorAvisoSonoro::tocar(const QString& arquivo, bool repetir, std::function<void()> terminou) {
    tocando_ = true;
    repetir_ = repetir;
    arquivo_ = arquivo;
    terminou_ = std::move(terminou);
    som_.setLoopCount(repetir ? QSoundEffect::Infinite : 1);
    som_.setSource(QUrl::fromLocalFile(arquivo));
    // Without an output the effect would count as playing for ever and no later alert would sound.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        falhou(QStringLiteral("nenhuma saída de áudio"));
        return;
    }
    som_.play();
}

void ReprodutorAvisoSonoro::parar() {
    tocando_ = false;
    terminou_ = nullptr;
    som_.stop();
}

void ReprodutorAvisoSonoro::falhou(const QString& motivo) {
    Logger::saveLogFile(QStringLiteral("Aviso sonoro não tocado (%1): %2").arg(motivo, arquivo_), QString(), true);
    if (repetir_ || !terminou_) return;
    std::function<void()> terminou = std::move(terminou_);
    terminou_ = nullptr;
    terminou();
}
