#include "app/modules/produto/components/adicionar_subgrupo_produto_dialog.h"

#include "app/modules/produto/submodules/prod_grupo/components/adicionar_subgrupo_dialog.h"
#include "app/modules/produto/submodules/prod_subgrupo/controllers/prod_subgrupo_controller.h"
#include "app/modules/produto/submodules/prod_subgrupo/stores/prod_subgrupo_store.h"
#include "app/shared/components/dialogs/loading_dialog.h"

void AdicionarSubgrupoProdutoDialog::show(QWidget* context, ProdSubgrupoController& controller) {
    QStringList existentes;
    for (const ProdSubgrupoDto& s : controller.grupo().prodSubgrupos) existentes << s.descricao;
    AdicionarSubgrupoDialog::show(
        context, [existentes](const QString& texto) { return AdicionarSubgrupoDialog::validarDuplicado(texto, existentes); },
        QString(), [context, &controller](const QString& texto) {
            auto store = ProdSubgrupoStoreFactory::novo();
            store->setDescricao(texto);
            const ProdSubgrupoDto novo = store->toDto();
            const ProdSubgrupoDto salvo = LoadingDialog::inProgress(
                context, QStringLiteral("Salvando..."),
                [&controller, novo](LoadingDialogController&) { return controller.saveOrUpdate(novo); });
            controller.notifyOnDataChanged(salvo, false);
        });
}
