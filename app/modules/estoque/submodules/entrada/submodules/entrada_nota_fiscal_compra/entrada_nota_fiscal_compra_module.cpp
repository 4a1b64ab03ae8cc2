/*
 * Assembles the products page of a purchase invoice from what the imported modules export, and
 * mounts cost management beside it. The page gets its controller, a maker of card controllers and
 * the pickers for product, group, subgroup and unit. The product picker is defined here as a
 * coroutine that pushes the catalogue's search and awaits the chosen record.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/entrada_nota_fiscal_compra_module.h"

#include "app/app_controller.h"
#include "app/modules/estoque/submodules/entrada/entrada_export_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/entrada_nota_fiscal_compra_export_module.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/pages/produtos_nota_fiscal_page.h"
#include "app/modules/estoque/submodules/gerencia_custo/gerencia_custo_module.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_export_module.h"
#include "app/modules/produto/cadastro/produto_cadastro_route.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_export_module.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

namespace entrada_nota_fiscal_compra_module {

// The catalogue's search, headed by the invoice line being matched, without its add button.
QCoro::Task<std::optional<ProdutoDto>> buscarProduto(QString descricao) {
    const QString rota = route().module(QStringLiteral("produto")).page(QStringLiteral("buscar")).to();
    const QVariantMap argumentos{
        {QStringLiteral("visibilityFloatActionButton"), false},
        {QStringLiteral("info"), QVariant::fromValue(DefaultListInfo{QStringLiteral("Item da nota fiscal:"), descricao})}};
    const RouteAnswer resposta = co_await Modular::instance().pushNamed(rota, argumentos);
    // Closing the search without a choice gives none, as does an answer that is not a product, so
    // the caller has a single case to handle.
    if (!resposta || !resposta->canConvert<ProdutoDto>()) co_return std::nullopt;
    co_return resposta->value<ProdutoDto>();
}

}  // namespace entrada_nota_fiscal_compra_module

std::vector<std::shared_ptr<Module>> EntradaNotaFiscalCompraModule::imports() const {
    return {std::make_shared<EntradaNotaFiscalCompraExportModule>(), std::make_shared<EntradaExportModule>(),
            std::make_shared<NotaFiscalCompraExportModule>(), std::make_shared<ProdutoExportModule>(),
            std::make_shared<ProdUnidadeExportModule>()};
}

std::vector<ModuleRoute> EntradaNotaFiscalCompraModule::routes() const {
    // The mounted "/gerencia_custo" is the sibling that "./gerencia_custo" reaches from this page,
    // so the two paths must change together.
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs& args) -> QWidget* {
        ProdutosNotaFiscalPage::Dependencias d;
        d.controller = i.get<ProdutosNotaFiscalController>();
        // Each call asks the injector for another controller, so cards do not share their edits.
        // The injector is captured by reference and must outlive the page's use of this function.
        d.produtoController = [&i] { return i.get<ProdutoNotaFiscalController>(); };
        const ProdutoCadastroController::Seletores classificacao = seletoresClassificacaoProduto();
        d.seletores.produto = entrada_nota_fiscal_compra_module::buscarProduto;
        d.seletores.grupo = classificacao.grupo;
        d.seletores.subgrupo = classificacao.subgrupo;
        d.seletores.unidade = classificacao.unidade;
        // A bare pointer: the page does not share ownership of the application's controller, which
        // must stay alive elsewhere for as long as the page uses it.
        d.app = i.get<AppController>().get();
        // A route opened without "idNotaFiscal" hands the page an empty id, as a missing key
        // yields an invalid variant.
        return new ProdutosNotaFiscalPage(std::move(d), args.data.value(QStringLiteral("idNotaFiscal")).toString());
    }),
            ModuleRoute::mount(QStringLiteral("/gerencia_custo"), std::make_shared<GerenciaCustoModule>())};
}
