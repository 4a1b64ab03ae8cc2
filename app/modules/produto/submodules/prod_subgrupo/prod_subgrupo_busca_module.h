#pragma once

#include "app/shared/router/module.h"

// The subgroups of one group to pick from, mounted by a feature under the path it opens them
// at: "/" lists the group given under kArgGrupo (a ProdGrupoDto) and closes with the subgroup
// tapped.
class ProdSubgrupoBuscaModule : public Module {
public:
    inline static const QString kArgGrupo = QStringLiteral("grupo");

    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
