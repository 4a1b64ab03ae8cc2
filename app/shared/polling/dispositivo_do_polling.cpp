#include "app/shared/polling/dispositivo_do_polling.h"

#include "app/shared/dtos/base_centralizada_state.h"

bool ehDispositivoDoPolling(QString& idDispositivoPolling, const std::function<void()>& salvar) {
    if (!BaseCentralizadaState::ativada()) return true;
    const QString este = BaseCentralizadaState::idDispositivo();
    if (idDispositivoPolling == QLatin1String("00000000-0000-0000-0000-000000000000")) {
        idDispositivoPolling = este;
        salvar();
        return true;
    }
    return idDispositivoPolling == este;
}
