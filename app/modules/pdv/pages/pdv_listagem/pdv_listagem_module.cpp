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
            return std::make_shared<PdvListagemController>(PdvListagemController::Servicos{
                i.get<IVendaService>(), i.get<AppController>().get(), i.get<IConfigComprovantesService>(),
                i.get<IPermissoesService>()});
        }),
        // The counter's setting and multi-flavour rule come from the counter controller of this page.
        Bind::perPage<PdvListagemPedidosClienteController>([](Injector& i) {
            const std::shared_ptr<PdvController> pdv = i.get<PdvController>();
            return std::make_shared<PdvListagemPedidosClienteController>(PdvListagemPedidosClienteController::Servicos{
                i.get<IVendaService>(), i.get<ProdutoService>(), i.get<ProdComplementoService>(),
                [pdv] { return pdv->apenasProdutosComEstoque(); },
                [pdv](VendaItemComposicaoStore& composicao) { pdv->recalcularItensMultissabor(composicao); }});
        }),
        Bind::perPage<PdvListagemSangriaSuprimentoController>([](Injector& i) {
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
    return {ModuleRoute::child(QStringLiteral("/"), [](Injector& i, const RouteArgs&) -> QWidget* {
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
            // The customer's id travels as the text under "idCliente" (empty for a sale without one).
            ModuleRoute::child(QStringLiteral("/pedidos_cliente"), [](Injector& i, const RouteArgs& args) -> QWidget* {
                return new PdvListagemPedidosClientePage(i.get<PdvListagemPedidosClienteController>(),
                                                         args.data.value(QStringLiteral("idCliente")).toString(), {});
            })};
}
