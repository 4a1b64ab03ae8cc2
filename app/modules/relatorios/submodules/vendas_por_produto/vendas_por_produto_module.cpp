/*
 * Registers the sales by product report and adapts the page shared by the product reports to it.
 * The route takes the controller and services from the injector and passes them to `pagina`, which
 * fills in titles, widget keys, sort choices, row layout and totals. The page itself holds no text
 * specific to this report.
 */
#include "app/modules/relatorios/submodules/vendas_por_produto/vendas_por_produto_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/pages/produtos_vendidos_rel_page.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/controllers/vendas_por_produto_controller.h"
#include "app/shared/router/injector.h"
#include "pkg_utils/extensions/double_extension.h"

std::vector<Binding> VendasPorProdutoModule::binds() const {
    return {Bind::lazySingleton<VendasPorProdutoController>([](Injector& i) {
        // The sales repository is created here, not asked of the injector, so this controller has
        // one of its own.
        return std::make_shared<VendasPorProdutoController>(VendasPorProdutoController::Servicos{
            std::make_shared<VendaRepositoryLocal>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> VendasPorProdutoModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        // The route's arguments are ignored: this report takes no period preset.
        return pagina(i.get<VendasPorProdutoController>(), i.get<AppController>().get(), i.get<ProdGrupoService>(),
                      i.get<DispositivoClienteService>());
    })};
}

ProdutosVendidosRelPage* VendasPorProdutoModule::pagina(std::shared_ptr<VendasPorProdutoController> controller, AppController* app,
        std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<DispositivoClienteService> dispositivos) {
    using Ordenacao = ProdutosVendidosRelController::Ordenacao;
    ProdutosVendidosRelPage::Opcoes o;
    o.titulo = QStringLiteral("Vendas por produto");
    o.chave = QStringLiteral("VendasPorProdutoPage");
    o.notas = {QStringLiteral("* O valor total considera os descontos, acréscimos, complementos e taxas.")};
    o.cabecalhoValor = QStringLiteral("Total venda");
    o.chaveLista = QStringLiteral("Lista VendasPorProduto");
    // Each entry pairs the text shown with the order it selects.
    o.ordenacoes = {{QStringLiteral("Descrição"), Ordenacao::descricao},
                    {QStringLiteral("Valor R$"), Ordenacao::valor},
                    {QStringLiteral("Qtd."), Ordenacao::quantidade}};
    // Maps one product to two lines: description and value sold, then stock and quantity sold.
    // Stock and quantity have separate decimal places, so each is formatted with its own.
    o.linha = [](const VendaPorProdutoDto& l) {
        using Pagina = ProdutosVendidosRelPage;
        return LinhaRelatorio{
            {{l.descricao, DoubleExtension::money(l.valorTotalOperacao)}, true},
            {{QStringLiteral("Estoque: ") + Pagina::quantidade(l.qtdEstoque, l.casasDecimaisEstoque(), l.unidade),
              QStringLiteral("Qtd.: ") + Pagina::quantidade(l.qtdVendida, l.casasDecimaisQtdVendida(), l.unidade)}}};
    };
    o.esquerda = {QStringLiteral("Qtd. total"), QStringLiteral("QtdTotalVendas")};
    o.direita = {QStringLiteral("Valor total"), QStringLiteral("ValorTotalVendas")};
    // Computed at each call, so the totals follow the rows listed at that moment. The capture is a
    // raw pointer and does not keep the controller alive; the callback must not be called after
    // the controller is gone.
    o.totais = [c = controller.get()] {
        return std::pair{DoubleExtension::formatted(c->qtdTotalVendas()), DoubleExtension::money(c->valorTotalVendas())};
    };
    // `o` is moved from here, so every option has to be set above.
    return new ProdutosVendidosRelPage(controller, std::move(o), app, std::move(grupos), std::move(dispositivos));
}
