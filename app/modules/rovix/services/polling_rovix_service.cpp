/*
 * Runs one pass of the poller and decides when its ticks start and stop. A pass builds the
 * collaborators if they are not there yet, checks the polling device, imports, and then asks for
 * the board to be reloaded. The drivers' list governs the ticks: it reaches iniciar directly or
 * through the callback of acompanharEntregadores.
 */
#include "app/modules/rovix/services/polling_rovix_service.h"

#include <QDebug>
#include <algorithm>

#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/polling/dispositivo_do_polling.h"
#include "app/shared/time/clock.h"

namespace {

// Console lines of the poller's steps, never shown to the user.
void rastrear(const QString& texto) {
    qDebug().noquote() << QStringLiteral("[%1] [Rovix] ").arg(Clock::current().now().toString(Qt::ISODateWithMs)) + texto;
}

}  // namespace

bool PollingRovixService::dispositivoDoPolling(const Colaboradores& c) const {
    if (!c.rovix) return true;
    std::optional<RovixDto> config = c.rovix->get();
    if (!config) return true;
    // The callback holds config by reference, so it saves the copy as it stands when called, with
    // the device id changed by a claim.
    return ehDispositivoDoPolling(config->idDispositivoPolling, [&] { c.rovix->saveOrUpdate(*config); });
}

void PollingRovixService::process() {
    if (!montagem_) return;
    // The next line reads c_, so this hop must wait for the result; a posted one would leave c_
    // empty.
    if (!c_) OffUiThread::runOnThreadOf(this, [this] { c_ = montagem_(); });
    const Colaboradores& c = *c_;
    if (!dispositivoDoPolling(c)) {
        stop();
        return;
    }
    rastrear(QStringLiteral("Polling..."));
    if (!c.importar) return;
    try {
        c.importar();
    } catch (const NoContentException&) {
        // Nothing came in, so the board is not reloaded. Other exceptions leave process().
        return;
    }
    if (c.recarregarQuadro) OffUiThread::postToThreadOf(this, c.recarregarQuadro);
}

void PollingRovixService::iniciar(const QList<EntregadorConfigDto>& entregadores) {
    // Both conditions must hold for the same driver; an empty list gives false and stops the
    // ticks.
    const bool vinculado = std::any_of(entregadores.begin(), entregadores.end(), [](const EntregadorConfigDto& e) {
        return !e.appEntregadorIdVinculacao.isEmpty() && e.rovixHabilitado;
    });
    if (!vinculado) {
        rastrear(QStringLiteral("Não há entregadores vinculados ou aplicativo foi desabilitado. Parando polling..."));
        stop();
        return;
    }
    // Read before start(), which would make both cases look the same.
    rastrear(running() ? QStringLiteral("Polling já está em execução.") : QStringLiteral("Polling iniciado."));
    start();
}

std::function<void(const QList<EntregadorConfigDto>&)> PollingRovixService::acompanharEntregadores() {
    return [this](const QList<EntregadorConfigDto>& entregadores) {
        // The list is captured by value because the posted call may run after the caller's list is
        // gone.
        OffUiThread::postToThreadOf(this, [this, entregadores] { iniciar(entregadores); });
    };
}
