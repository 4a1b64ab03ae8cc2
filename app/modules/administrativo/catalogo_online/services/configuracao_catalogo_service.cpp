#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"

#include "app/shared/utils/logger.h"

void ConfiguracaoCatalogoService::desativaCatalogoOnline() const {
    try {
        repository().desativarCatalogoEMenuDigital();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
        throw;
    }
}
