#pragma once

#include <QList>

#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/i_grupo_sinc_service.h"

// The central server's side of the groups: keeps what it was sent and answers it back.
class GrupoSincFake : public IGrupoSincService {
public:
    QList<ProdGrupoDto> enviados;
    QList<JsonPatchDocument> patches;

    ProdGrupoDto post(const ProdGrupoDto& grupo) override { return guardar(grupo); }
    ProdGrupoDto put(const ProdGrupoDto& grupo) override { return guardar(grupo); }
    ProdGrupoDto updatePatch(const JsonPatchDocument& documento) override {
        patches << documento;
        return ProdGrupoDto();
    }

private:
    ProdGrupoDto guardar(const ProdGrupoDto& grupo) {
        enviados << grupo;
        return grupo;
    }
};
