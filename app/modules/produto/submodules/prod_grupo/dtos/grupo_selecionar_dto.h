#pragma once

#include "app/modules/produto/submodules/prod_grupo/stores/grupo_selecionar_store.h"

// What the group selection shows ticked (every group when empty) and which groups it does
// not offer (by id). The page's title and notice are its own; `titulo` and `subtitulo` are
// the caller's.
struct GrupoSelecionarDto {
    QString titulo;
    QString subtitulo;
    GruposSelecionar gruposMarcados;
    QList<ProdGrupoDto> gruposIgnorados;
};
