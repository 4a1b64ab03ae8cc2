#include "app/modules/cidade/services/cidade_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

std::optional<CidadeDto> CidadeService::onPostBaseCentralizada(const CidadeDto& cidade) {
    return sincServiceExigido(sinc_).post(cidade);
}

std::optional<CidadeDto> CidadeService::onPutBaseCentralizada(const CidadeDto& cidade, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(cidade);
}

// The base service has stamped the deletion time already: the central server gets it as an
// update.
std::optional<CidadeDto> CidadeService::onDeleteBaseCentralizada(const CidadeDto& cidade) {
    return sincServiceExigido(sinc_).put(cidade);
}
