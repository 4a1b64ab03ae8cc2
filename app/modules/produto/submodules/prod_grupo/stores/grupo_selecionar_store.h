#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_grupo/dtos/prod_grupo_dto.h"
#include "app/shared/stores/observable_store.h"

// One row of the group selection: the group, whether it is ticked now and whether it was
// ticked when the page opened, so the caller tells newly ticked, kept and newly unticked
// groups apart.
class GrupoSelecionarStore : public ObservableStore {
    Q_OBJECT
public:
    explicit GrupoSelecionarStore(ProdGrupoDto grupo = {}) : grupo(std::move(grupo)) {}

    ProdGrupoDto grupo;
    bool selecionadoInicial = false;

    bool selecionado() const { return selecionado_; }
    bool setSelecionado(bool selecionado) { return set(selecionado_, selecionado); }
    bool modificado() const { return selecionado_ != selecionadoInicial; }

private:
    bool selecionado_ = false;
};

using GruposSelecionar = QList<std::shared_ptr<GrupoSelecionarStore>>;
