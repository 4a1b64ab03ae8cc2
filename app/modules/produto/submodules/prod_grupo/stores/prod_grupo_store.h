#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a product group, as a product refers to it.
class ProdGrupoStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;

    const QString& descricao() const { return descricao_; }
    const QString& idProdGrupoIFood() const { return idProdGrupoIFood_; }
    void setDescricao(const QString& descricao) { set(descricao_, descricao); }
    void setIdProdGrupoIFood(const QString& id) { set(idProdGrupoIFood_, id); }

    ProdGrupoDto toDto() const;

private:
    QString descricao_;
    QString idProdGrupoIFood_;
};

namespace ProdGrupoStoreFactory {
std::shared_ptr<ProdGrupoStore> fromDto(const ProdGrupoDto& record);
// A group not chosen yet: a fresh id and nothing else.
std::shared_ptr<ProdGrupoStore> novo();
}  // namespace ProdGrupoStoreFactory
