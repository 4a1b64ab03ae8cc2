/*
 * Passes a link to the synchronisation service and returns the record taken from its answer, using
 * post for a new link and put for a changed or deleted one.
 */
#include "app/modules/estoque/submodules/entrada/submodules/produto_fornecedor/services/produto_fornecedor_service.h"

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"

std::optional<ProdutoFornecedorDto> ProdutoFornecedorService::onPostBaseCentralizada(const ProdutoFornecedorDto& link) {
    return sincServiceExigido(sinc_).post(link).record();
}

// The executor stays unnamed because the call needs only the link; nothing is read or written
// through it here.
std::optional<ProdutoFornecedorDto> ProdutoFornecedorService::onPutBaseCentralizada(const ProdutoFornecedorDto& link,
                                                                                    DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(link).record();
}

// The deletion time is already stamped: the central server takes it as an update.
std::optional<ProdutoFornecedorDto> ProdutoFornecedorService::onDeleteBaseCentralizada(const ProdutoFornecedorDto& link) {
    return sincServiceExigido(sinc_).put(link).record();
}
