#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/i_grupo_sinc_service.h"
#include "app/modules/produto/submodules/prod_grupo/repositories/prod_grupo_repository_local.h"
#include "app/shared/services/base_service.h"

// The product groups with their subgroups as the rest of the program asks for them. While
// the centralised base is active a group travels there whole, its subgroups included, before
// it is written here.
class ProdGrupoService : public BaseService<ProdGrupoDto, ProdGrupoRepositoryLocal> {
public:
    ProdGrupoService(std::shared_ptr<ProdGrupoRepositoryLocal> repository, std::shared_ptr<IGrupoSincService> sinc);

    // The live groups, each with its live subgroups.
    QList<ProdGrupoDto> getAll() const { return BaseService::getAll(); }
    std::optional<ProdGrupoDto> get() const;
    // The group a new product starts in: the only live group, none when there are more.
    std::optional<ProdGrupoDto> getGrupoPadrao() const;
    // The live group of that name (letter case ignored), else a new unsaved group of it.
    ProdGrupoDto getGrupoFromResponse(const QString& descricao) const;
    // The live groups with live subgroups that carry a marketplace id, with those only.
    QList<ProdGrupoDto> getGruposWithSubgrupoIFood() const;

    void recarregarGruposParaSincronizacaoIFood() const { repository().recarregarGruposParaSincronizacaoIFood(); }
    // Clears every marketplace id here and, while the centralised base is active, sends each
    // group again.
    void removerTodosIdIFood();
    // Stores the marketplace id and, while the centralised base is active, sends it as a
    // partial update.
    void updateIdIFood(const ProdGrupoDto& grupo);

protected:
    std::optional<ProdGrupoDto> onPostBaseCentralizada(const ProdGrupoDto& grupo) override;
    std::optional<ProdGrupoDto> onPutBaseCentralizada(const ProdGrupoDto& grupo, DatabaseExecutor* txn) override;
    // The deletion travels as an update of the whole group with its subgroups deleted.
    std::optional<ProdGrupoDto> onDeleteBaseCentralizada(const ProdGrupoDto& grupo) override;
    void onPatchBaseCentralizada(const JsonPatchDocument& documento) override;

private:
    std::shared_ptr<IGrupoSincService> sinc_;
};
