/*
 * Connects the gross margin screen to the router and sets up the shared sales report page for it.
 * The route takes the controller bound in binds() from the injector and passes it to pagina(),
 * which fills an options object with texts, sort orders and callbacks. The page calls those
 * callbacks later, so what they capture must still be alive then.
 */
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/margem_bruta_sobre_vendas_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/pages/produtos_vendidos_rel_page.h"
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/controllers/margem_bruta_sobre_vendas_controller.h"
#include "app/shared/router/injector.h"
#include "pkg_utils/extensions/double_extension.h"

std::vector<Binding> MargemBrutaSobreVendasModule::binds() const {
    return {Bind::lazySingleton<MargemBrutaSobreVendasController>([](Injector& i) {
        // AppController goes in as a raw pointer, which shares no ownership, so it must outlive
        // this controller.
        return std::make_shared<MargemBrutaSobreVendasController>(MargemBrutaSobreVendasController::Servicos{
            std::make_shared<VendaRepositoryLocal>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>()});
    })};
}

std::vector<ModuleRoute> MargemBrutaSobreVendasModule::routes() const {
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
        return pagina(i.get<MargemBrutaSobreVendasController>(), i.get<AppController>().get(), i.get<ProdGrupoService>(),
                      i.get<DispositivoClienteService>());
    })};
}

// The dependencies come as parameters, so a page can be built without an injector. It is created
// with no parent given here, and whoever receives it has to take it over.
ProdutosVendidosRelPage* MargemBrutaSobreVendasModule::pagina(std::shared_ptr<MargemBrutaSobreVendasController> controller, AppController* app,
        std::shared_ptr<ProdGrupoService> grupos, std::shared_ptr<DispositivoClienteService> dispositivos) {
    using Ordenacao = ProdutosVendidosRelController::Ordenacao;
    ProdutosVendidosRelPage::Opcoes o;
    o.titulo = QStringLiteral("Margem bruta");
    o.chave = QStringLiteral("MargemBrutaSobreVendasPage");
    o.notas = {QStringLiteral("* O custo considera o preço de custo mais o percentual de outros custos do produto."),
               QStringLiteral("* O valor total considera os descontos, acréscimos, complementos e taxas.")};
    o.cabecalhoValor = QStringLiteral("Margem bruta");
    o.chaveLista = QStringLiteral("Lista MargemBruta");
    o.ordenacoes = {{QStringLiteral("Descrição"), Ordenacao::descricao},
                    {QStringLiteral("Margem bruta"), Ordenacao::margemBruta}};
    o.escolheCusto = true;
    o.linha = [](const VendaPorProdutoDto& l) {
        using DoubleExtension::money;
        using Pagina = ProdutosVendidosRelPage;
        // Each inner pair is the left and right text of one line of the row. Quantities take their
        // number of decimals from the row itself, so stock and quantity sold may show different
        // precision.
        return LinhaRelatorio{
            {{l.descricao, money(ProdutosVendidosRelController::margemBruta(l))}, true},
            {{QStringLiteral("Estoque: ") + Pagina::quantidade(l.qtdEstoque, l.casasDecimaisEstoque(), l.unidade),
              QStringLiteral("Total venda: ") + money(l.valorTotalOperacao)}},
            {{QStringLiteral("Qtd. vendida: ") + Pagina::quantidade(l.qtdVendida, l.casasDecimaisQtdVendida(), l.unidade),
              QStringLiteral("Custo: ") + money(l.custoTotal)}}};
    };
    o.esquerda = {QString(), QStringLiteral("MargemBrutaVazio")};
    o.direita = {QStringLiteral("Margem bruta total"), QStringLiteral("MargemBrutaTotal")};
    // The captured raw pointer does not keep the controller alive, so this must not run once the
    // last shared_ptr to it is gone. The sum is made anew at each call, from the rows held at that
    // moment.
    o.totais = [c = controller.get()] { return std::pair{QString(), DoubleExtension::money(c->margemBrutaTotal())}; };
    return new ProdutosVendidosRelPage(controller, std::move(o), app, std::move(grupos), std::move(dispositivos));
}
