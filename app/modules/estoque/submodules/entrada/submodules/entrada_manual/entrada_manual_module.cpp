/*
 * Wires the manual stock entry screens into the router: what the injector builds, which modules it
 * imports and which page each path opens. A page builder asks the injector for its controller, the
 * controller is built on the service and the service on the repositories, so opening a route pulls
 * the whole chain together. The list controller is the object the pages share: the entry
 * controller is given the one the list page shows. The two free functions are passed to
 * controllers as callbacks, so the navigation they need is supplied from here.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/entrada_manual_module.h"

#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/cadastro_produto_entrada_manual_controller.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/controllers/entrada_manual_cadastro_controller.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/pages/entrada_manual_busca_page.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/pages/entrada_manual_cadastro_page.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/entrada_manual_service.h"
#include "app/modules/estoque/submodules/gerencia_custo/gerencia_custo_module.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/submodules/prod_subgrupo/prod_subgrupo_busca_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_export_module.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace entrada_manual_module {

// The supplier search of the settings, answering the supplier chosen.
QCoro::Task<std::optional<FornecedorDto>> selecionarFornecedor() {
    const QString caminho = route().module(QStringLiteral("configuracoes")).page(QStringLiteral("fornecedor")).page(QStringLiteral("buscar")).to();
    const std::optional<QVariant> escolhido = co_await Modular::instance().pushNamed(caminho);
    // A search closed without a choice and an answer of another type both end as nullopt. The type
    // is tested first because QVariant::value() on a type it cannot convert gives a default-built
    // supplier, which would look like a choice.
    if (!escolhido || !escolhido->canConvert<FornecedorDto>()) co_return std::nullopt;
    co_return escolhido->value<FornecedorDto>();
}

RouteResult pushNaRota(const QString& path, const QVariantMap& data) { return Modular::instance().pushNamed(path, data); }

}  // namespace entrada_manual_module

std::vector<Binding> EntradaManualModule::binds() const {
    return {
        Bind::factory<EntradaManualService>(As<IEntradaManualService>{}, [](Injector& i) {
            // The exchange of entries is not bound in this module, so it is asked for with
            // getIfBound, unlike the repositories; the page tests also build the service with
            // nullptr in that place.
            return std::make_shared<EntradaManualService>(i.get<EntradaRepositoryLocal>(), i.get<ProdutoRepositoryLocal>(),
                                                          std::make_shared<ProdAjusteEstoqueRepositoryLocal>(),
                                                          i.getIfBound<IEntradaSincService>());
        }),
        Bind::lazySingleton<EntradaManualBuscaController>(
            [](Injector& i) { return std::make_shared<EntradaManualBuscaController>(i.get<IEntradaManualService>()); }),
        Bind::perPage<EntradaManualCadastroController>([](Injector& i) {
            // The list controller must stay a singleton binding: with a factory, the entry page
            // would report its finished or deleted entry to a list that no page shows.
            return std::make_shared<EntradaManualCadastroController>(i.get<IEntradaManualService>(),
                                                                     i.get<EntradaManualBuscaController>(),
                                                                     entrada_manual_module::selecionarFornecedor);
        }),
        Bind::factory<CadastroProdutoEntradaManualController>([](Injector& i) {
            return std::make_shared<CadastroProdutoEntradaManualController>(i.get<ProdUnidadeService>(), i.get<ProdGrupoService>(),
                                                                            i.get<ProdutoService>(), entrada_manual_module::pushNaRota);
        }),
    };
}

std::vector<std::shared_ptr<Module>> EntradaManualModule::imports() const {
    return {std::make_shared<EntradaExportModule>(), std::make_shared<ProdutoExportModule>(), std::make_shared<ProdUnidadeExportModule>()};
}

std::vector<ModuleRoute> EntradaManualModule::routes() const {
    const auto cadastro = [](bool comId) {
        // Captures the flag by value, because the builder is kept in the route table and runs long
        // after this call has returned.
        return [comId](Injector& i, const RouteArgs& args) -> QWidget* {
            std::optional<QString> id;
            // Only "/atualizar" fills the id; "/adicionar" leaves it nullopt, which the page hands
            // to the controller's load as a new entry.
            if (comId) id = args.data.value(QStringLiteral("id")).toString();
            return new EntradaManualCadastroPage(i.get<EntradaManualCadastroController>(), std::move(id));
        };
    };
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               return new EntradaManualBuscaPage(i.get<EntradaManualBuscaController>());
                           }),
        ModuleRoute::child(QStringLiteral("/adicionar"), cadastro(false)),
        ModuleRoute::child(QStringLiteral("/atualizar"), cadastro(true)),
        ModuleRoute::mount(QStringLiteral("/buscar_subgrupo"), std::make_shared<ProdSubgrupoBuscaModule>()),
        ModuleRoute::mount(QStringLiteral("/gerencia_custo"), std::make_shared<GerenciaCustoModule>()),
    };
}
