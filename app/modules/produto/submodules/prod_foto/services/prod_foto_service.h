/*
 * Adds two reads by product to the inherited write-through service, both answered by the local
 * repository alone, so they do not wait for the central server. The inherited constructors take
 * the repository and the synchronisation service that the writes use.
 */
#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/services/i_prod_foto_sinc_service.h"
#include "app/modules/produto/submodules/prod_foto/repositories/prod_foto_repository_local.h"

// Product photos; while the centralised base is active each write goes there first.
class ProdFotoService : public WriteThroughService<ProdFotoDto, ProdFotoRepositoryLocal, BaseService, IProdFotoSincService> {
public:
    using WriteThroughService::WriteThroughService;

    // Gives no value when the product has no photo flagged as main.
    std::optional<ProdFotoDto> getFotoPrincipalByIdProduto(const QString& idProduto) const {
        return repository().getFotoPrincipalByIdProduto(idProduto);
    }
    QList<ProdFotoDto> getAllByIdProduto(const QString& idProduto) const {
        return repository().getAllByIdProduto(idProduto);
    }
};
