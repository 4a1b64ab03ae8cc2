/*
 * Carries the edit of one product group from the form to storage. The subgroup methods change the
 * group's store and mark the form as changed; nothing is written until `save` or `deleteRecord`
 * passes the whole group to the service. Both then request the iFood synchronisations and leave
 * the record in `gravado_`. `afterSave` and `afterDelete` dereference that record to update the
 * list and close the page, so they must run after a write that succeeded.
 */
#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_cadastro_controller.h"

#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/extensions/string_extension.h"

ProdGrupoCadastroController::ProdGrupoCadastroController(std::shared_ptr<ProdGrupoService> service,
                                                         std::shared_ptr<ProdGrupoController> lista,
                                                         std::shared_ptr<ProdutoRepositoryLocal> produtos,
                                                         GerarSincronizacaoIFood gerarSincronizacao)
    : service_(std::move(service)),
      lista_(std::move(lista)),
      produtos_(std::move(produtos)),
      gerarSincronizacao_(std::move(gerarSincronizacao)) {}

void ProdGrupoCadastroController::save() {
    if (grupo_->subgrupos().isEmpty()) throw AppException(QStringLiteral("Adicione pelo menos um subgrupo."));
    ProdGrupoDto salvo = service_->saveOrUpdate(grupo_->toDto());
    // Runs while the deleted subgroups are still in the record, so their removal is considered for
    // iFood too.
    gerarSincronizacoes(salvo);
    // From here on the deleted ones are dropped, so neither the list nor the store rebuilt in
    // `afterSave` receives them.
    salvo.prodSubgrupos.removeIf([](const ProdSubgrupoDto& s) { return s.base && s.base->isDeleted(); });
    gravado_ = salvo;
}

void ProdGrupoCadastroController::deleteRecord() {
    // The record is taken before the deletion and reused for the synchronisation and the list. If
    // the service throws, neither hears of it.
    const ProdGrupoDto grupo = grupo_->toDto();
    service_->deleteRecord(grupo);
    gerarSincronizacoes(grupo);
    gravado_ = grupo;
}

void ProdGrupoCadastroController::afterSave() {
    grupo_ = ProdGrupoStoreFactory::fromDto(*gravado_);
    lista_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void ProdGrupoCadastroController::afterDelete() {
    lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}

void ProdGrupoCadastroController::gerarSincronizacoes(const ProdGrupoDto& grupo) const {
    // An empty callback turns the requests off altogether.
    if (!gerarSincronizacao_) return;
    // The group and its subgroups are judged separately: a subgroup can be requested even when its
    // group is not.
    if (deveSincronizarGrupoComIFood(grupo)) gerarSincronizacao_(QStringLiteral("prod_grupo"), grupo.base->id);
    for (const ProdSubgrupoDto& subgrupo : grupo.prodSubgrupos)
        if (deveSincronizarSubgrupoComIFood(subgrupo)) gerarSincronizacao_(QStringLiteral("prod_subgrupo"), subgrupo.base->id);
}

void ProdGrupoCadastroController::adicionarSubgrupo(std::shared_ptr<ProdSubgrupoStore> subgrupo) {
    subgrupo->idProdGrupo = grupo_->base.id;
    grupo_->adicionarSubgrupo(std::move(subgrupo));
    setFormChanged(true);
}

void ProdGrupoCadastroController::renomearSubgrupo(const std::shared_ptr<ProdSubgrupoStore>& subgrupo,
                                                   const QString& descricao) {
    // The comparison is exact, so "bolos" to "Bolos" counts as a change, while confirming the same
    // text leaves the form unmarked.
    if (subgrupo->descricao() == descricao) return;
    subgrupo->setDescricao(descricao);
    setFormChanged(true);
}

void ProdGrupoCadastroController::removerSubgrupo(const std::shared_ptr<ProdSubgrupoStore>& subgrupo) {
    const QString id = subgrupo->base.id;
    // Checked before anything is altered, so a refusal leaves the group as it was. Without an id
    // no product can be linked, and the query is skipped.
    if (!id.isNull() && produtos_->existsProdutoAtivo(id))
        throw AppException(QStringLiteral("Não é permitido deletar um subgrupo em que há produtos vinculados."));
    // One added in this edit has no row to delete: it leaves the list, so the save does not
    // insert it already deleted.
    if (id.isNull() || subgrupo->base.dataHoraCriado.isNull()) {
        grupo_->retirarSubgrupo(subgrupo);
    } else {
        // Found by id, so the object passed in need not be the same one this list holds.
        for (const auto& original : grupo_->subgruposOriginal()) {
            if (original->base.id != id) continue;
            original->setDataHoraDeletado(BaseDtoTime::now());
            break;
        }
    }
    setFormChanged(true);
}

void ProdGrupoCadastroController::validaDescricaoSubgrupo(const QString& descricao) const {
    // Uses the same form as the dialog's duplicate rule: " bebidas " and "Bebidas" both become
    // "BEBIDAS". There is no exception for a subgroup's own name, so this suits adding, not
    // renaming.
    const QString forma = descricao.trimmed().toUpper();
    for (const QString& existente : descricoesSubgrupos())
        if (existente.trimmed().toUpper() == forma) throw AppException(QStringLiteral("Já existe um subgrupo com esta descrição."));
}

QStringList ProdGrupoCadastroController::descricoesSubgrupos() const {
    QStringList nomes;
    for (const auto& subgrupo : grupo_->subgrupos()) nomes << subgrupo->descricao();
    return nomes;
}

bool ProdGrupoCadastroController::existeProduto(const QString& where, const QVariantList& args) const {
    ReadOptions<ProdutoDto> options;
    options.where = where;
    options.whereArgs = args;
    options.deleted = true;
    // Only existence matters, so one row is enough.
    options.limit = 1;
    return !produtos_->getAll(options).isEmpty();
}

bool ProdGrupoCadastroController::deveSincronizarGrupoComIFood(const ProdGrupoDto& grupo) const {
    // A group without a creation time is not requested, whatever its products are.
    if (!grupo.base || grupo.base->dataHoraCriado.isNull()) return false;
    if (existeProduto(QStringLiteral("produto.id_prod_grupo = ? AND produto.vendido_no_ifood = ? AND "
                                     "produto.tipo_produto_composicao = ?"),
                      {grupo.base->id, 1, 1}))
        return true;
    // With no matching product, a group that already carries an iFood id is still requested; a
    // blank id does not count.
    return notIsNullOrWhiteSpace(grupo.idProdGrupoIFood);
}

bool ProdGrupoCadastroController::deveSincronizarSubgrupoComIFood(const ProdSubgrupoDto& subgrupo) const {
    if (!subgrupo.base || subgrupo.base->dataHoraCriado.isNull()) return false;
    // Unlike the group's rule, this one sets no condition on `tipo_produto_composicao`.
    if (existeProduto(QStringLiteral("produto.id_prod_subgrupo = ? AND produto.vendido_no_ifood = ?"), {subgrupo.base->id, 1}))
        return true;
    return notIsNullOrWhiteSpace(subgrupo.idProdSubgrupoIFood);
}
