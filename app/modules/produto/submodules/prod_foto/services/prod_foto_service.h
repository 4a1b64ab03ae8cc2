#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/services/i_prod_foto_sinc_service.h"
#include "app/modules/produto/submodules/prod_foto/repositories/prod_foto_repository_local.h"
#include "app/shared/services/base_service.h"

// Product photos; while the centralised base is active each write goes there first.
class ProdFotoService : public BaseService<ProdFotoDto, ProdFotoRepositoryLocal> {
public:
    ProdFotoService(std::shared_ptr<ProdFotoRepositoryLocal> repository, std::shared_ptr<IProdFotoSincService> sinc)
        : BaseService(std::move(repository)), sinc_(std::move(sinc)) {}

    std::optional<ProdFotoDto> getFotoPrincipalByIdProduto(const QString& idProduto) const {
        return repository().getFotoPrincipalByIdProduto(idProduto);
    }
    QList<ProdFotoDto> getAllByIdProduto(const QString& idProduto) const {
        return repository().getAllByIdProduto(idProduto);
    }

protected:
    std::optional<ProdFotoDto> onPostBaseCentralizada(const ProdFotoDto& foto) override { return sinc_->post(foto); }
    std::optional<ProdFotoDto> onPutBaseCentralizada(const ProdFotoDto& foto, DatabaseExecutor*) override {
        return sinc_->put(foto);
    }

private:
    std::shared_ptr<IProdFotoSincService> sinc_;
};
