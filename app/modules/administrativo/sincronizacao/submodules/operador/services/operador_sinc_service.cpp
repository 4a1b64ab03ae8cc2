#include "app/modules/administrativo/sincronizacao/submodules/operador/services/operador_sinc_service.h"

#include "app/modules/administrativo/sincronizacao/services/busca_referencia.h"

void OperadorSincService::sincFromCloudCasoNaoExistirLocalmente(const QString& idOperador) {
    // An empty id names no operator: its GET would ask for the whole list instead.
    if (idOperador.isEmpty() || repository().dataExists(idOperador)) return;
    // Naming no device, the row is never taken for one of this device's own changes.
    sincFromCloud(entradaDeBusca(getNomeEntidade(), idOperador, QString()));
}
