#pragma once

#include <QStringList>

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"
#include "app/shared/dtos/base_dto_fields.h"

// A group with its subgroups as the catalogue's screens make a new one: fresh ids, not yet stored.
inline ProdSubgrupoDto novoSubgrupo(const QString& descricao) {
    ProdSubgrupoDto s;
    s.base = BaseDtoFields();
    s.descricao = descricao;
    return s;
}

inline ProdGrupoDto novoGrupo(const QString& descricao, const QStringList& subgrupos) {
    ProdGrupoDto g;
    g.base = BaseDtoFields();
    g.descricao = descricao;
    for (const QString& nome : subgrupos) g.prodSubgrupos << novoSubgrupo(nome);
    return g;
}
