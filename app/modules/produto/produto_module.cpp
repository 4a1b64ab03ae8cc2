/*
 * Connects the product screens to their routes and gives them their controllers. A route's builder
 * takes what the caller passed in the route arguments, asks the injector for the rest and returns
 * a new page. The list controller is shared, so a product saved through the quick registration can
 * be announced to the list, while a selection page gets a controller of its own.
 */
#include "app/modules/produto/produto_module.h"

#include "app/modules/produto/cadastro/produto_cadastro_route.h"
#include "app/modules/produto/cadastro/simplificado/produto_cadastro_simplificado_controller.h"
#include "app/modules/produto/cadastro/simplificado/produto_cadastro_simplificado_dialog.h"
#include "app/modules/produto/pages/busca/produto_busca_controller.h"
#include "app/modules/produto/pages/busca/produto_busca_page.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_controller.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_export_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> ProdutoModule::binds() const {
    return {
        // One list controller for the module's life: the form tells it of every save.
        Bind::lazySingleton<ProdutoBuscaController>(
            [](Injector& i) { return std::make_shared<ProdutoBuscaController>(i.get<ProdutoService>()); }),
        Bind::perPage<ProdutoSelecionarController>([](Injector& i) {
            // Made anew for each page, since ticks and search text belong to one opening.
            auto controller = std::make_shared<ProdutoSelecionarController>(i.get<ProdutoService>());
            // Each opening of the quick registration starts from a new controller, a new product.
            ProdutoCadastroSimplificadoController::Servicos servicos{i.get<ProdutoService>(), i.get<ProdUnidadeService>(),
                                                                     i.get<ProdGrupoService>(), i.get<ProdFotoService>()};
            std::shared_ptr<ProdutoBuscaController> lista = i.get<ProdutoBuscaController>();
            // Runs long after this factory has returned, so it captures the services and the list
            // controller by value and not the injector `i`, whose reference may no longer be valid
            // by then.
            controller->setCadastroRapido([servicos, lista](QWidget* contexto, const ProdutoDto& base) {
                auto cadastro = std::make_shared<ProdutoCadastroSimplificadoController>(
                    servicos, seletoresClassificacaoProduto(),
                    [lista](const ProdutoDto& produto, bool deletado) { lista->notifyOnDataChanged(produto, deletado); });
                return ProdutoCadastroSimplificadoDialog::show(contexto, cadastro, base);
            });
            return controller;
        }),
    };
}

// The form picks a unit from the units' own service; the application's controller, the
// self-service settings and the print points come from the application's root.
std::vector<std::shared_ptr<Module>> ProdutoModule::imports() const {
    return {std::make_shared<ProdutoExportModule>(), std::make_shared<ProdUnidadeExportModule>()};
}

// Both routes build the same form page, so adding and updating differ only in the path and in what
// the caller passes along.
std::vector<ModuleRoute> ProdutoModule::rotasCadastro() {
    return {ModuleRoute::child(QStringLiteral("/adicionar"), produtoCadastroPage),
            ModuleRoute::child(QStringLiteral("/atualizar"), produtoCadastroPage)};
}

// Builds the selection page for a caller that has the product service at hand but no injector. The
// controller is made here and not by the binding above, so no quick registration is set on it. The
// page has no parent yet: whoever receives it places and owns it.
QWidget* ProdutoModule::paginaSelecionar(std::shared_ptr<ProdutoService> produtos, ProdutoSelecionarDto dto,
                                         ProdutoSelecionarOnSave onSave) {
    return new ProdutoSelecionarPage(std::make_shared<ProdutoSelecionarController>(std::move(produtos)), std::move(dto),
                                     std::move(onSave));
}

std::vector<ModuleRoute> ProdutoModule::routes() const {
    // Makes the builder for a list route. `returnItem` is fixed when the table is built, false for
    // "/" and true for "/buscar", and is captured by value because the builder outlives this call.
    const auto lista = [](bool returnItem) {
        return [returnItem](Injector& i, const RouteArgs& args) -> QWidget* {
            ProdutoBuscaPage::Opcoes opcoes;
            opcoes.returnItem = returnItem;
            std::shared_ptr<ProdutoBuscaController> controller =
                args.data.value(QStringLiteral("controller")).value<std::shared_ptr<ProdutoBuscaController>>();
            // A caller may pass a controller of its own. With none, or a value of another type,
            // the QVariant gives a null pointer and the shared list controller is used.
            if (!controller) controller = i.get<ProdutoBuscaController>();
            // Tested with contains() because a missing value would read as false and override the
            // page's default. Only an explicit argument changes the option, and `info` follows the
            // same rule.
            if (args.data.contains(QStringLiteral("visibilityFloatActionButton")))
                opcoes.visibilityFloatActionButton = args.data.value(QStringLiteral("visibilityFloatActionButton")).toBool();
            if (args.data.contains(QStringLiteral("info")))
                opcoes.info = args.data.value(QStringLiteral("info")).value<DefaultListInfo>();
            return new ProdutoBuscaPage(controller, i.get<ProdFotoService>(), opcoes);
        };
    };
    // Both arguments are read by type, so the caller has to store a `ProdutoSelecionarDto` and an
    // `OnSave`. A lambda put in as it is would not convert, and the page would receive an empty
    // function.
    const auto selecionar = [](Injector& i, const RouteArgs& args) -> QWidget* {
        return new ProdutoSelecionarPage(i.get<ProdutoSelecionarController>(),
                                         args.data.value(QStringLiteral("dto")).value<ProdutoSelecionarDto>(),
                                         args.data.value(QStringLiteral("onSave")).value<ProdutoSelecionarPage::OnSave>());
    };
    std::vector<ModuleRoute> rotas = {
        ModuleRoute::child(QStringLiteral("/"), lista(false)),
        ModuleRoute::child(QStringLiteral("/buscar"), lista(true)),
        ModuleRoute::child(QStringLiteral("/selecionar"), selecionar),
    };
    // The form routes are appended after the list ones. They can be moved out because
    // rotasCadastro() returns a fresh vector that nobody else uses.
    for (ModuleRoute& rota : rotasCadastro()) rotas.push_back(std::move(rota));
    return rotas;
}
