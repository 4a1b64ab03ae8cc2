#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"

#include "app/shared/utils/logger.h"

void ConfigCatalogoCupomSincService::atualizarQuantidadeUtilizadaCloud(const QString& idCupom, int quantidade) {
    try {
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["IdCupom"] = idCupom.toStdString();
        corpo["QtdVezesUtilizada"] = quantidade;
        corpo["IdDispositivo"] = idDispositivo().toStdString();
        BaseCentralizadaApi::put(endPoint() + QStringLiteral("/atualizar-quantidade-utilizada"), corpo);
    } catch (const std::exception& e) {
        // The local count has changed already and stays so; nothing is queued to send it again.
        Logger::saveLogFile(e);
    }
}
