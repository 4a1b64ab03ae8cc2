#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/contracts/grupo_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/i_grupo_sinc_service.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"

// A group read from its table holds its subgroups without their add-on groups; the outbox
// sends each subgroup with the add-on groups and items the device holds now.
class GrupoSincService : public RecordSincService<ProdGrupoDto, GrupoContract, ProdGrupoRepositoryLocal, IGrupoSincService> {
public:
    GrupoSincService(std::shared_ptr<ProdGrupoRepositoryLocal> repository,
                     std::shared_ptr<const ProdComplementoRepositoryLocal> complementos)
        : RecordSincService(std::move(repository)), complementos_(std::move(complementos)) {}

    QString endPoint() const override { return QStringLiteral("grupos"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("grupos e subgrupos"); }

    ProdGrupoDto updatePatch(const JsonPatchDocument& documento) override {
        const QList<ProdGrupoDto> grupos = registrosDoPatch(documento);
        return grupos.isEmpty() ? ProdGrupoDto() : grupos.first();
    }

protected:
    void onSincToCloud(ProdGrupoDto& grupo) override {
        for (ProdSubgrupoDto& subgrupo : grupo.prodSubgrupos) subgrupo.getComplementos(*complementos_);
    }

private:
    std::shared_ptr<const ProdComplementoRepositoryLocal> complementos_;
};
