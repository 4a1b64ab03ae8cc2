/*
 * Carries each settings decision to the user-interface thread, where a single-shot timer delays
 * the start. aplicar compares the device ids on the caller's thread and posts the rest. The posted
 * work and the timer's handler reach the shared Estado through weak pointers, so what is still
 * queued when the TrocaPolling is gone does nothing.
 */
#include "app/modules/administrativo/sincronizacao/services/troca_polling.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"

struct TrocaPolling::Estado {
    std::function<void()> parar;
    // The start waiting for its time; made and dropped on the user-interface thread.
    std::unique_ptr<AppTimer> inicio;
};

TrocaPolling::TrocaPolling(std::function<void()> parar) : estado_(std::make_shared<Estado>()) {
    estado_->parar = std::move(parar);
}

void TrocaPolling::aplicar(const QString& idDispositivoPolling, std::function<void()> iniciar) {
    const bool esteDispositivo = idDispositivoPolling == BaseCentralizadaState::idDispositivo();
    std::weak_ptr<Estado> fraco = estado_;
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [fraco, esteDispositivo, iniciar = std::move(iniciar)] {
        const std::shared_ptr<Estado> estado = fraco.lock();
        if (!estado) return;
        if (!esteDispositivo) {
            estado->inicio.reset();
            if (estado->parar) estado->parar();
            return;
        }
        // A start already waiting keeps its time: the same settings downloaded twice start once.
        if (estado->inicio) return;
        // Created inside the posted work so that the timer belongs to the thread whose event loop
        // will fire it.
        estado->inicio = std::make_unique<AppTimer>();
        estado->inicio->setSingleShot(true);
        estado->inicio->setInterval(kAtrasoInicioMs);
        QObject::connect(estado->inicio.get(), &AppTimer::timeout, [fraco, iniciar] {
            const std::shared_ptr<Estado> vivo = fraco.lock();
            if (!vivo) return;
            // release() empties inicio, so a later aplicar can arm a new start. The timer is
            // emitting the signal that runs this handler, so it is deleted later from the event
            // loop, not here.
            vivo->inicio.release()->deleteLater();
            // No exception may leave a handler called by Qt's event loop, so a failing start ends
            // here.
            try {
                if (iniciar) iniciar();
            } catch (const std::exception& e) {
                Logger::saveLogFile(e);
            } catch (...) {
                Logger::saveLogFile(QStringLiteral("Falha desconhecida ao iniciar a rotina em segundo plano."));
            }
        });
        estado->inicio->start();
    });
}
