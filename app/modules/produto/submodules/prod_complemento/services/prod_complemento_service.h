#pragma once

#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_complemento/services/i_prod_complemento_service.h"
#include "app/shared/services/base_service.h"

// The add-on groups: saved and updated with their items in one transaction. Its write-through
// hooks are the base service's until the groups get an entity on the centralised base.
class ProdComplementoService : public BaseService<ProdComplementoDto, ProdComplementoRepositoryLocal>,
                               public IProdComplementoService {
public:
    using BaseService::BaseService;

    QList<ProdComplementoDto> getByIdSubgrupo(const QString& idProdSubgrupo) const override {
        return repository().getByIdSubgrupo(idProdSubgrupo);
    }
    void removerTodosIdIFood(const std::optional<QStringList>& idsComplementos = std::nullopt) const override {
        repository().removerTodosIdIFood(idsComplementos);
    }
};
