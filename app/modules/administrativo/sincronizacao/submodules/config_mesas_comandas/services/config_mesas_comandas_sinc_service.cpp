/*
 * Hands a setting to the application's callback on the thread of the QCoreApplication object, or
 * does nothing when no callback was given.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/config_mesas_comandas_sinc_service.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"

void ConfigMesasComandasSincService::depoisDeSalvar(const ConfigMesasComandasDto& config) {
    if (!aoReceber_) return;
    // Callback and setting are captured by copy, since the lambda may run after this call returns.
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [aoReceber = aoReceber_, config] {
        try {
            aoReceber(config);
        } catch (const std::exception& e) {
            Logger::saveLogFile(e, QString(), true);
        }
    });
}
