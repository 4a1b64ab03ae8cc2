#include "app/modules/rovix/services/polling_rovix_service.h"

#include <algorithm>

#include "app/shared/api/api_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"

void PollingRovixService::process() {
    if (!c_.importar) return;
    try {
        c_.importar();
    } catch (const NoContentException&) {
        return;
    }
    if (c_.recarregarQuadro) OffUiThread::postToThreadOf(this, c_.recarregarQuadro);
}

void PollingRovixService::iniciar(const QList<EntregadorConfigDto>& entregadores) {
    const bool vinculado = std::any_of(entregadores.begin(), entregadores.end(), [](const EntregadorConfigDto& e) {
        return !e.appEntregadorIdVinculacao.isEmpty() && e.rovixHabilitado;
    });
    if (vinculado)
        start();
    else
        stop();
}
