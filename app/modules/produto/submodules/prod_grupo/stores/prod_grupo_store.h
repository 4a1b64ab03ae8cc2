#pragma once

#include <QList>
#include <memory>

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a product group with its subgroups. A subgroup removed in the edit stays
// in `subgruposOriginal` with its deletion time, so the next save deletes its row; a change of
// any subgroup is a change of the group.
class ProdGrupoStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;
    // The marketplace id, carried unchanged.
    QString idProdGrupoIFood;

    const QString& descricao() const { return descricao_; }
    QString setDescricao(const QString& descricao) { return set(descricao_, descricao); }

    // Every subgroup of the group, those removed in this edit included.
    const QList<std::shared_ptr<ProdSubgrupoStore>>& subgruposOriginal() const { return subgruposOriginal_; }
    void setSubgruposOriginal(QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos);
    void adicionarSubgrupo(std::shared_ptr<ProdSubgrupoStore> subgrupo);
    // Takes a subgroup out of the list altogether (one never stored).
    void retirarSubgrupo(const std::shared_ptr<ProdSubgrupoStore>& subgrupo);

    // The subgroups without a deletion time, in list order.
    QList<std::shared_ptr<ProdSubgrupoStore>> subgrupos() const;
    // The live subgroups' names joined with ", "; one alone gives its own name.
    QString prodSubgruposDisplay() const;

    // The record with every subgroup, those removed included.
    ProdGrupoDto toDto() const;

private:
    void observar(const std::shared_ptr<ProdSubgrupoStore>& subgrupo);

    QString descricao_;
    QList<std::shared_ptr<ProdSubgrupoStore>> subgruposOriginal_;
};

namespace ProdGrupoStoreFactory {
std::shared_ptr<ProdGrupoStore> fromDto(const ProdGrupoDto& record);
// A group not stored yet: a fresh id, no name and no subgroups.
std::shared_ptr<ProdGrupoStore> novo();
}  // namespace ProdGrupoStoreFactory
