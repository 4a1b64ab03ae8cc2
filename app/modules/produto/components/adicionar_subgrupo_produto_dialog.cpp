/*
 * Joins the subgroup name dialog to the saving of the record. `show` gives the dialog a duplicate
 * check and a save step; `salvar` builds the record through a store, saves it through the
 * controller and then announces it.
 */
#include "app/modules/produto/components/adicionar_subgrupo_produto_dialog.h"

#include <QPointer>

#include "app/modules/produto/submodules/prod_grupo/components/adicionar_subgrupo_dialog.h"
#include "app/modules/produto/submodules/prod_subgrupo/controllers/prod_subgrupo_controller.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/dtos/base_centralizada_state.h"

namespace adicionar_subgrupo_produto_dialog {

// The parameters are taken by value because the coroutine outlives the call that starts it: copies
// live in its frame across the wait, where references could dangle.
QCoro::Task<> salvar(QPointer<QWidget> context, std::shared_ptr<ProdSubgrupoController> controller, QString texto) {
    auto store = ProdSubgrupoStoreFactory::novo();
    // Without a `base` there is no group id to read, and the store keeps the value it was created
    // with.
    if (controller->grupo().base) store->idProdGrupo = controller->grupo().base->id;
    store->setDescricao(texto);
    const ProdSubgrupoDto novo = store->toDto();
    auto salvarNoGrupo = [controller, novo](LoadingDialogController&) { return controller->saveOrUpdate(novo); };
    const QString mensagem = BaseCentralizadaState::ativada() ? QStringLiteral("Salvando na nuvem") : QStringLiteral("Salvando");
    const ProdSubgrupoDto salvo = co_await LoadingDialog::inProgress(context, mensagem, std::move(salvarNoGrupo));
    // Runs only after the save has returned: an exception leaving the wait skips it, so no
    // listener hears of a subgroup that was not stored.
    controller->notifyOnDataChanged(salvo, false);
}

}  // namespace adicionar_subgrupo_produto_dialog

QCoro::Task<> AdicionarSubgrupoProdutoDialog::show(QWidget* context, std::shared_ptr<ProdSubgrupoController> controller) {
    QStringList existentes;
    // Names are copied once, at opening; the check does not see subgroups that join the group
    // later.
    for (const ProdSubgrupoDto& s : controller->grupo().prodSubgrupos) existentes << s.descricao;
    // Becomes null if the widget is destroyed while the dialog is open, where a captured raw
    // pointer would dangle.
    QPointer<QWidget> opener(context);
    std::function<QString(const QString&)> validar = [existentes](const QString& texto) {
        return AdicionarSubgrupoDialog::validarDuplicado(texto, existentes);
    };
    AdicionarSubgrupoDialog::OnAdicionar salvar = [opener, controller](QString texto) {
        return adicionar_subgrupo_produto_dialog::salvar(opener, controller, std::move(texto));
    };
    co_await AdicionarSubgrupoDialog::show(context, std::move(validar), QString(), std::move(salvar));
}
