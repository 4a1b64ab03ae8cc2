#pragma once

#include <QDateTime>
#include <memory>

#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a product subgroup. A deletion time set here removes the subgroup from
// its group at the group's next save.
class ProdSubgrupoStore : public ObservableStore {
    Q_OBJECT

public:
    BaseStoreFields base;
    QString idProdGrupo;
    // The marketplace ids, carried unchanged.
    QString idProdSubgrupoIFood;
    QString idItemPizzaIFood;
    QString idItemProductPizzaIFood;
    QString idGrupoOpcoesTamanhosPizzaIFood;
    QString idGrupoOpcoesMassasPizzaIFood;
    QString idGrupoOpcoesBordasPizzaIFood;
    QString idGrupoOpcoesSaboresPizzaIFood;

    const QString& descricao() const { return descricao_; }
    const QDateTime& dataHoraDeletado() const { return dataHoraDeletado_; }
    void setDescricao(const QString& descricao) { set(descricao_, descricao); }
    void setDataHoraDeletado(const QDateTime& dataHoraDeletado) { set(dataHoraDeletado_, dataHoraDeletado); }

    // The deletion time goes into the base fields first.
    ProdSubgrupoDto toDto();

private:
    QString descricao_;
    QDateTime dataHoraDeletado_;
};

namespace ProdSubgrupoStoreFactory {
std::shared_ptr<ProdSubgrupoStore> fromDto(const ProdSubgrupoDto& record);
// A subgroup not stored yet: a fresh id and nothing else.
std::shared_ptr<ProdSubgrupoStore> novo();
}  // namespace ProdSubgrupoStoreFactory
