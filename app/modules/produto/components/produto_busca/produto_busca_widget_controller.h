#pragma once

#include <QCoroTask>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/shared/router/route_result.h"
#include "app/shared/stores/observable_store.h"

// The product group, and within it the subgroup, a report is narrowed to. A subgroup chosen
// always belongs to the chosen group: another group clears it, and a subgroup of another group
// brings its own group along.
class ProdutoBuscaWidgetController : public ObservableStore {
    Q_OBJECT
public:
    // Opens a route on top with its arguments and gives back the value it closed with.
    using AbrirRota = std::function<RouteResult(const QString& path, const QVariantMap& data)>;

    inline static const QString kRotaGrupo = QStringLiteral("/prod_grupo/buscar");
    // Lists the subgroups of the group given under kArgGrupo (a ProdGrupoDto).
    inline static const QString kRotaSubgrupo = QStringLiteral("/produto/buscar_subgrupo");
    inline static const QString kArgGrupo = QStringLiteral("grupo");

    // Without `abrirRota` the pickers open through the module router.
    explicit ProdutoBuscaWidgetController(std::shared_ptr<ProdGrupoService> grupoService, AbrirRota abrirRota = {},
                                          QObject* parent = nullptr);

    const std::shared_ptr<ProdGrupoStore>& grupo() const { return grupo_; }
    const std::shared_ptr<ProdSubgrupoStore>& subgrupo() const { return subgrupo_; }

    // Another group (or none) clears the subgroup; the same group again keeps it.
    void setGrupo(std::shared_ptr<ProdGrupoStore> grupo);
    // A subgroup of another group switches to that group when its record is found; none
    // clears the subgroup and leaves the group.
    void setSubgrupo(std::shared_ptr<ProdSubgrupoStore> subgrupo);

    // Open the pickers; a picker left without a choice changes nothing and answers none.
    QCoro::Task<std::shared_ptr<ProdGrupoStore>> selecionarGrupo();
    // Only while a group is chosen: the subgroups listed are that group's.
    QCoro::Task<std::shared_ptr<ProdSubgrupoStore>> selecionarSubgrupo();

private:
    std::shared_ptr<ProdGrupoService> grupoService_;
    AbrirRota abrirRota_;
    std::shared_ptr<ProdGrupoStore> grupo_;
    std::shared_ptr<ProdSubgrupoStore> subgrupo_;
};
