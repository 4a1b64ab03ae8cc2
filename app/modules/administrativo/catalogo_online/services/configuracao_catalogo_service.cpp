#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

#include <QCoreApplication>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"

ConfiguracaoCatalogoDto ConfiguracaoCatalogoService::saveOrUpdate(const ConfiguracaoCatalogoDto& record) {
    ConfiguracaoCatalogoDto salvo = WriteThroughService::saveOrUpdate(record);
    if (!polling_) return salvo;
    const bool ligado = salvo.habilitado || salvo.menuDigitalHabilitado;
    const bool ativada = BaseCentralizadaState::ativada();
    const bool deste = !ativada || salvo.idDispositivoPolling == BaseCentralizadaState::idDispositivo();
    const bool deNinguem = ativada && salvo.idDispositivoPolling == ConfiguracaoCatalogoDto().idDispositivoPolling;
    // A free role is claimed by the poller's next pass, so it stays running for it.
    const bool deveRodar = ligado && (deste || deNinguem);
    OffUiThread::postToThreadOf(QCoreApplication::instance(), [obter = polling_, deveRodar] {
        Polling* polling = obter();
        if (!polling) return;
        if (deveRodar && !polling->running())
            polling->start();
        else if (!deveRodar && polling->running())
            polling->stop();
    });
    return salvo;
}

void ConfiguracaoCatalogoService::desativaCatalogoOnline() const {
    try {
        repository().desativarCatalogoEMenuDigital();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        throw;
    }
}
