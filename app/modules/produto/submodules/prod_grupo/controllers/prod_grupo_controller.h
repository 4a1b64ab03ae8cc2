#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The list of groups: every live group with its live subgroups, by name. A word of the
// search finds the groups whose name holds it or that have a subgroup of exactly that name;
// a tap opens the group's form, the add button a new one.
class ProdGrupoController : public IDefaultListController<ProdGrupoDto> {
public:
    explicit ProdGrupoController(std::shared_ptr<ProdGrupoService> service);

    QList<ProdGrupoDto> fetch() override;
    QList<ProdGrupoDto> where(const QList<ProdGrupoDto>& records, const QString& text) const override;
    // By name, in code-unit order (letter case counts), a missing name first.
    void sort(QList<ProdGrupoDto>& records) const override;
    void onTap(const ProdGrupoDto& record) override;
    void addItem() override;

private:
    std::shared_ptr<ProdGrupoService> service_;
};
