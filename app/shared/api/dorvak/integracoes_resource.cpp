#include "app/shared/api/dorvak/integracoes_resource.h"

#include "app/shared/utils/logger.h"

void IntegracoesResource::desvincular() const {
    try {
        api_.del(QStringLiteral("/Integracoes"));
    } catch (const std::exception& failure) {
        Logger::saveLogFile(QStringLiteral("Desvincular do serviço fiscal: ") + AppException::logTextOf(failure));
    }
    api_.setIntegrationToken(std::nullopt);
}
