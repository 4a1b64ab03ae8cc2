/*
 * Looks up single tables on the server and announces the ones a download has saved.
 */
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/mesa_config_sinc_service.h"

#include <QCoreApplication>

std::optional<MesaConfigDto> MesaConfigSincService::getById(const QString& id) {
    try {
        return BaseSincService::getById(id).record();
    } catch (const NotFoundException&) {
        return std::nullopt;
    } catch (const NoContentException&) {
        return std::nullopt;
    }
}

void MesaConfigSincService::depoisDeSalvar(const MesaConfigDto& mesa) {
    salvas().savedOnThreadOf(QCoreApplication::instance(), mesa);
}
