#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a product subgroup.
class ProdSubgrupoStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;

    const QString& idProdGrupo() const { return idProdGrupo_; }
    const QString& descricao() const { return descricao_; }
    const QString& idProdSubgrupoIFood() const { return idProdSubgrupoIFood_; }
    void setIdProdGrupo(const QString& id) { set(idProdGrupo_, id); }
    void setDescricao(const QString& descricao) { set(descricao_, descricao); }
    void setIdProdSubgrupoIFood(const QString& id) { set(idProdSubgrupoIFood_, id); }

    ProdSubgrupoDto toDto() const;

private:
    QString idProdGrupo_;
    QString descricao_;
    QString idProdSubgrupoIFood_;
};

namespace ProdSubgrupoStoreFactory {
std::shared_ptr<ProdSubgrupoStore> fromDto(const ProdSubgrupoDto& record);
// A subgroup not chosen yet: a fresh id and nothing else.
std::shared_ptr<ProdSubgrupoStore> novo();
}  // namespace ProdSubgrupoStoreFactory
