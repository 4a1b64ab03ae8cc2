#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_controller.h"
#include "app/modules/produto/submodules/prod_grupo/stores/prod_grupo_store.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"

// The group form's controller: the group being edited with its subgroups (a new group until
// the page gives a record). Subgroups are added, renamed and removed in memory and reach the
// table with the group's save; a saved or deleted group is queued for the marketplace menu
// where it or its subgroups are published there, the list behind the page hears of it and
// the page closes.
class ProdGrupoCadastroController : public IFormController {
    Q_OBJECT
public:
    // Queues an entity ("prod_grupo", "prod_subgrupo") and its id for the marketplace menu.
    using GerarSincronizacaoIFood = std::function<void(const QString& nomeEntidade, const QString& id)>;

    ProdGrupoCadastroController(std::shared_ptr<ProdGrupoService> service, std::shared_ptr<ProdGrupoController> lista,
                                std::shared_ptr<ProdutoRepositoryLocal> produtos, GerarSincronizacaoIFood gerarSincronizacao);

    const std::shared_ptr<ProdGrupoStore>& grupo() const { return grupo_; }
    void setGrupo(std::shared_ptr<ProdGrupoStore> grupo) { grupo_ = std::move(grupo); }

    void load() override {}
    void save() override;
    void deleteRecord() override;
    // Only a stored group.
    bool canDelete() const override { return !grupo_->base.dataHoraCriado.isNull(); }
    void afterSave() override;
    void afterDelete() override;

    // Appends a new subgroup to the group, a change of the form.
    void adicionarSubgrupo(std::shared_ptr<ProdSubgrupoStore> subgrupo);
    // Gives a subgroup a new name, a change of the form.
    void renomearSubgrupo(const std::shared_ptr<ProdSubgrupoStore>& subgrupo, const QString& descricao);
    // Marks a stored subgroup deleted (one never stored simply leaves the list); refused
    // while a live product uses it.
    void removerSubgrupo(const std::shared_ptr<ProdSubgrupoStore>& subgrupo);
    // "Já existe um subgrupo com esta descrição." when a live subgroup has the name (upper
    // case, trimmed).
    void validaDescricaoSubgrupo(const QString& descricao) const;
    // The live subgroups' names, for the dialog's own check.
    QStringList descricoesSubgrupos() const;

    bool deveSincronizarGrupoComIFood(const ProdGrupoDto& grupo) const;
    bool deveSincronizarSubgrupoComIFood(const ProdSubgrupoDto& subgrupo) const;

private:
    void gerarSincronizacoes(const ProdGrupoDto& grupo) const;
    bool existeProduto(const QString& where, const QVariantList& args) const;

    std::shared_ptr<ProdGrupoService> service_;
    std::shared_ptr<ProdGrupoController> lista_;
    std::shared_ptr<ProdutoRepositoryLocal> produtos_;
    GerarSincronizacaoIFood gerarSincronizacao_;
    std::shared_ptr<ProdGrupoStore> grupo_ = ProdGrupoStoreFactory::novo();
    // What the last save stored, or the last delete deleted, for the user-interface thread.
    std::optional<ProdGrupoDto> gravado_;
};
