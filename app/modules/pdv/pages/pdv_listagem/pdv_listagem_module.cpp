/*
 * Connects the counter's three listing pages to the injector and the router. The bindings say how
 * each page's controller is built from shared services, and each route builder fetches its
 * controller and hands it to a new page with the other sources that page needs. The customer
 * orders page takes one step more: its controller also receives callbacks into the counter's
 * controller, which arrives with the route's arguments.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_module.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/controllers/pdv_listagem_controller.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/pages/pdv_listagem_page.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/controllers/pdv_listagem_pedidos_cliente_controller.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/pages/pdv_listagem_pedidos_cliente_page.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/controllers/pdv_listagem_sangria_suprimento_controller.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/pages/pdv_listagem_sangria_suprimento_page.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"
#include "app/shared/router/injector.h"

std::vector<Binding> PdvListagemModule::binds() const {
    // The services come from the root and counter modules; only the pages' controllers are bound here.
    return {
        Bind::perPage<PdvListagemController>([](Injector& i) {
            // The services are matched by position, so their order must follow the struct. The
            // query executor that may come last is left out and keeps its default.
            return std::make_shared<PdvListagemController>(PdvListagemController::Servicos{
                i.get<IVendaService>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>(),
                i.get<IPermissoesService>()});
        }),
        Bind::perPage<PdvListagemPedidosClienteController>([](Injector& i) {
            // Nothing of the counter is known at this point; the "/pedidos_cliente" route adds its
            // callbacks with setContador.
            return std::make_shared<PdvListagemPedidosClienteController>(PdvListagemPedidosClienteController::Servicos{
                i.get<IVendaService>(), i.get<ProdutoService>(), i.get<ProdComplementoService>()});
        }),
        Bind::perPage<PdvListagemSangriaSuprimentoController>([](Injector& i) {
            // Also filled by position. AppController goes in as a raw pointer, which gives the
            // controller no share in its lifetime.
            return std::make_shared<PdvListagemSangriaSuprimentoController>(PdvListagemSangriaSuprimentoController::Servicos{
                i.get<SangriaService>(), i.get<SuprimentoService>(), i.get<IFechamentoCaixaService>(),
                i.get<AppController>().get(), i.get<ComprovantesCaixaService>(), i.get<IPermissoesService>(),
                i.get<DadosEmpresaService>()});
        }),
    };
}

std::vector<std::shared_ptr<Module>> PdvListagemModule::imports() const {
    return {std::make_shared<FechamentoCaixaExportModule>()};
}

std::vector<ModuleRoute> PdvListagemModule::routes() const {
    // Paths are relative to the module's own, so "/" here is reached as "/pdv/buscar/".
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
                // Only the first two sources are given. The route opener stays empty, and the page
                // then uses the module router.
                return new PdvListagemPage(i.get<PdvListagemController>(),
                                           {std::make_shared<DispositivoClienteRepositoryLocal>(),
                                            i.get<IConfigMesasComandasService>()},
                                           i.get<AppController>().get());
            }),
            ModuleRoute::child(QStringLiteral("/buscar_sangrias_suprimentos"), [](Injector& i, const RouteArgs&) -> QWidget* {
                return new PdvListagemSangriaSuprimentoPage(
                    i.get<PdvListagemSangriaSuprimentoController>(),
                    {std::make_shared<DispositivoClienteRepositoryLocal>()},
                    i.get<AppController>().get());
            }),
            // The customer's id travels as the text under "idCliente" (empty for a sale without one),
            // beside the counter's controller, whose setting and loaded products the copy uses.
            ModuleRoute::child(QStringLiteral("/pedidos_cliente"), [](Injector& i, const RouteArgs& args) -> QWidget* {
                const std::shared_ptr<PdvListagemPedidosClienteController> controller =
                    i.get<PdvListagemPedidosClienteController>();
                // An absent argument, or one of another type, comes out of the QVariant as
                // nullptr. The QPointer also turns null if the counter's controller is destroyed
                // while the page is open.
                const QPointer<PdvController> pdv = args.data.value(QStringLiteral("controller")).value<PdvController*>();
                // Set before the page is built, so the page never works with a controller lacking
                // its callbacks. With no counter behind them, the stock setting reads as false and
                // a multi-flavour group is left with the values it has.
                controller->setContador({[pdv] { return pdv && pdv->apenasProdutosComEstoque(); },
                                         [pdv](VendaItemComposicaoStore& composicao) {
                                             if (pdv) pdv->recalcularItensMultissabor(composicao);
                                         }});
                return new PdvListagemPedidosClientePage(controller, args.data.value(QStringLiteral("idCliente")).toString(), {});
            })};
}
