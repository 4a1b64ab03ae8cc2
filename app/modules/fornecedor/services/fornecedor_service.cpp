#include "app/modules/fornecedor/services/fornecedor_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

std::optional<FornecedorDto> FornecedorService::onPostBaseCentralizada(const FornecedorDto& fornecedor) {
    return sincServiceExigido(sinc_).post(fornecedor);
}

std::optional<FornecedorDto> FornecedorService::onPutBaseCentralizada(const FornecedorDto& fornecedor, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(fornecedor);
}

// The base service has stamped the deletion time already: the central server gets it as an
// update.
std::optional<FornecedorDto> FornecedorService::onDeleteBaseCentralizada(const FornecedorDto& fornecedor) {
    return sincServiceExigido(sinc_).put(fornecedor);
}
