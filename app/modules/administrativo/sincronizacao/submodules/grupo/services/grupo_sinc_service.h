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
    // The subgroups' add-on groups are read at once, not one subgroup at a time: a large group
    // then costs one read. A subgroup without id has none, and a group without subgroups reads
    // nothing.
    void onSincToCloud(ProdGrupoDto& grupo) override {
        QStringList ids;
        for (const ProdSubgrupoDto& subgrupo : grupo.prodSubgrupos)
            if (subgrupo.base && !subgrupo.base->id.isNull()) ids << subgrupo.base->id;
        const QHash<QString, QList<ProdComplementoDto>> porSubgrupo = complementos_->getLiveByIdsSubgrupos(ids);
        for (ProdSubgrupoDto& subgrupo : grupo.prodSubgrupos)
            subgrupo.complementos = subgrupo.base && !subgrupo.base->id.isNull() ? porSubgrupo.value(subgrupo.base->id)
                                                                                 : QList<ProdComplementoDto>();
    }

private:
    std::shared_ptr<const ProdComplementoRepositoryLocal> complementos_;
};
