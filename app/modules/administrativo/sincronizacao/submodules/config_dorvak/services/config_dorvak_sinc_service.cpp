/*
 * Carries a saved settings record into the running application: the switch and the token are
 * posted to the application object's thread, while the poller's start or stop goes through troca_.
 */
#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/services/config_dorvak_sinc_service.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/off_ui_thread.h"

// aplicacao_ is declared before troca_, so it is already filled when the stop callback is copied
// from it.
ConfigDorvakSincService::ConfigDorvakSincService(std::shared_ptr<ConfigDorvakRepositoryLocal> repository,
                                                 Aplicacao aplicacao)
    : RecordSincService(std::move(repository)),
      aplicacao_(std::move(aplicacao)),
      troca_([parar = aplicacao_.pararPolling] {
          if (parar) parar();
      }) {}

void ConfigDorvakSincService::depoisDeSalvar(const ConfigDorvakDto& config) {
    // Copies are captured, so the posted work does not depend on this object or on config still
    // existing.
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [aplicacao = aplicacao_, config] {
        if (aplicacao.setHabilitado) aplicacao.setHabilitado(config.habilitado);
        if (aplicacao.setToken) aplicacao.setToken(config.token);
    });
    troca_.aplicar(config.idDispositivoPolling, [iniciar = aplicacao_.iniciarPolling, config] {
        if (iniciar) iniciar(config);
    });
}
