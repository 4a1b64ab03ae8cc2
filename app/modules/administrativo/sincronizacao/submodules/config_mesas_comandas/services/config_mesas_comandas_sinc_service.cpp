#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/config_mesas_comandas_sinc_service.h"

#include "app/shared/utils/logger.h"

void ConfigMesasComandasSincService::depoisDeSalvar(const ConfigMesasComandasDto& config) {
    if (!aoReceber_) return;
    try {
        aoReceber_(config);
    } catch (const std::exception& e) {
        Logger::saveLogFile(e, QString(), true);
    }
}
