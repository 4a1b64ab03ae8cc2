#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The subgroups of one group, to pick one: read again from the group service, by name, and
// searched by the words of the name. A subgroup added here is saved with its whole group.
class ProdSubgrupoController : public IDefaultListController<ProdSubgrupoDto> {
public:
    ProdSubgrupoController(ProdGrupoDto grupo, std::shared_ptr<ProdGrupoService> service);

    const ProdGrupoDto& grupo() const { return grupo_; }

    QList<ProdSubgrupoDto> fetch() override;
    QList<ProdSubgrupoDto> where(const QList<ProdSubgrupoDto>& records, const QString& text) const override;
    // By name, in code-unit order, a missing name first.
    void sort(QList<ProdSubgrupoDto>& records) const override;
    // The page picks: a tap closes it with the subgroup, and its own button adds one.
    void onTap(const ProdSubgrupoDto&) override {}
    void addItem() override {}

    // Saves the group with the new subgroup appended and gives that subgroup as stored; a
    // failed save leaves the group as it was.
    ProdSubgrupoDto saveOrUpdate(const ProdSubgrupoDto& subgrupo);

private:
    ProdGrupoDto grupo_;
    std::shared_ptr<ProdGrupoService> service_;
};
