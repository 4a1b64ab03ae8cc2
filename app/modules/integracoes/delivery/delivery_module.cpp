/*
 * Wires the delivery area: binds() builds its shared objects, and routes() maps three paths to
 * pages that take those objects from the injector. The order controller, the status tick and the
 * board controller are lazy singletons, so the list page, the order page and the board controller
 * work on the same order state. The board controller gets its collaborators in one Servicos
 * struct, partly as objects and partly as closures. The closures put off reading settings, company
 * data and database rows until they are called. Those that need AppController hold it through a
 * QPointer and give an empty answer once it is gone.
 */
#include "app/modules/integracoes/delivery/delivery_module.h"

#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/pdv/submodules/cupom_troca/repositories/cupom_de_troca_repository.h"
#include "app/modules/pdv/submodules/cupom_troca/services/cupom_troca_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/integracoes/delivery/components/delivery_dialogos.h"
#include "app/modules/integracoes/delivery/components/delivery_nota_fiscal_dialogos.h"
#include "pkg_utils/connectivity/connectivity_utils.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/listagem/delivery_listagem_page.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_page.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/controllers/geolocalizacao_controller.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/pages/geolocalizacao_page.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/services/merchant_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/integracoes_pedido_error_export_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/rovix/dtos/pedido_entregador_dto.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/router/injector.h"

// The factories resolve what they need through the Injector passed to them. The board controller's
// factory asks for DeliveryPedidoController, so that binding has to stay among those reachable
// from here.
std::vector<Binding> DeliveryModule::binds() const {
    return {
        // The one order the board's screens show.
        Bind::lazySingleton<DeliveryPedidoController>([](Injector& i) {
            // The services are matched by position, so their order must follow the members of
            // Servicos; the closing `{}` leaves the sixth at its empty initial value.
            return std::make_shared<DeliveryPedidoController>(DeliveryPedidoController::Servicos{
                i.get<IVendaService>(), i.get<IClienteService>(), i.get<ICidadeService>(), i.get<IRovixService>(),
                i.get<IGeolocalizacaoService>(), {}});
        }),
        // One timer over the status labels of the board and of its order page.
        Bind::lazySingleton<DeliveryStatusTick>(),
        // One for the module: the board, its order page and the counter opened from the board
        // share it, and the next visit to the board starts a new one.
        Bind::lazySingleton<DeliveryController>([](Injector& i) {
            // Filled member by member, and some later assignments read earlier ones back from `s`
            // (ordemPagamentoApi, comprovantes, vendaService). Moving a line above the one it
            // reads from would still compile but copy an empty pointer.
            DeliveryController::Servicos s;
            s.vendaService = i.get<IVendaService>();
            s.vendaRepository = i.get<VendaRepositoryLocal>();
            s.configuracaoCatalogo = i.get<ConfiguracaoCatalogoRepositoryLocal>();
            s.configuracaoIFood = i.get<IConfiguracaoIFoodRepositoryLocal>();
            s.configuracaoIFoodService = i.get<ConfiguracaoIFoodService>();
            s.nfeConfig = i.get<INfeConfigRepositoryLocal>();
            s.fechamentoCaixa = i.get<IFechamentoCaixaService>();
            s.pedidosComErro = i.get<IIntegracoesPedidoErrorService>();
            s.rovixService = i.get<IRovixService>();
            // The repository is created inside the closure, so the driver is looked up at the time
            // of each call and not when the controller is built.
            s.primeiroEntregador = [] { return EntregadorRepositoryLocal().primeiroCadastrado(); };
            // The only lookup here made with getIfBound instead of get, for a service that may
            // have no binding; code that uses vendaSinc has to allow for its absence.
            s.vendaSinc = i.getIfBound<IVendaSincService>();
            // The same singleton the list and order routes hand to their pages, so an order set
            // through the controller is the one the pages show.
            s.pedido = i.get<DeliveryPedidoController>();
            // Points at an object AppController gives out by reference, so the board controller
            // has no share in its lifetime. Unlike the QPointer closures below, this pointer does
            // not turn null when AppController is destroyed, so AppController has to outlive its
            // use.
            s.avisoSonoro = &i.get<AppController>()->avisoSonoroController();
            s.idDispositivo = [] { return BaseCentralizadaState::idDispositivo(); };
            // Returns to the board by its full path. If the list route or the path this module is
            // mounted under changes, this text has to change with it.
            s.voltarParaQuadro = [] { Navigator::instance().popUntil(QStringLiteral("/delivery/")); };
            // Captures the resolved service and not `i`: the closure lives on in the controller
            // after this factory has returned, when a reference to the injector parameter could no
            // longer be relied on. The other closures that need a service do the same.
            s.isDispositivoIFood = [pedidos = i.get<OrderIFoodService>()] { return pedidos->isDispositivoIFood(); };
            s.merchants = i.get<IMerchantIFoodService>();
            s.sincronizacaoIFood = i.get<ISincronizacaoIFoodService>();
            s.dispositivos = i.get<DispositivoClienteService>();
            // Takes the database handle and reads the fees at each call, so a fee changed while
            // the controller lives is seen by the next call.
            s.taxasDelivery = [] { return TaxaDeliveryRepositoryLocal::getAtivas(*SQFLiteHelper().getDb()); };
            s.dialogos = std::make_shared<DeliveryDialogos>(
                nullptr, DeliveryDialogos::Cadastros{
                             i.get<ICidadeService>(), i.get<IClienteService>(),
                             [app = QPointer<AppController>(i.get<AppController>().get())]() -> std::optional<CidadeDto> {
                                 // The company's city is asked for at each call, so a change of
                                 // company data reaches the dialogs. QPointer turns null when
                                 // AppController is destroyed, and a late call then gets no city
                                 // instead of following a dangling pointer.
                                 return app ? app->cidadeEmpresa() : std::nullopt;
                             }});
            s.comprovantes = i.get<IComprovanteService>();
            s.configComprovantes = i.get<IConfigComprovantesService>();
            s.notasFiscais = i.get<NotaFiscalService>();
            s.pedidosIFood = i.get<OrderIFoodService>();
            s.entregadorApi = i.get<IAppEntregadorApiService>();
            s.geolocalizacao = i.get<IGeolocalizacaoService>();
            s.ordemPagamentoApi = i.get<IOrdemPagamentoApiService>();
            s.terminaisPos = i.get<IOrdemPagamentoConfigPosService>();
            // Built here and not taken from the injector. It shares the API service the controller
            // itself uses, which is why ordemPagamentoApi must be assigned first.
            s.vendaOrdemPagamento = std::make_shared<VendaOrdemPagamentoService>(
                std::make_shared<VendaOrdemPagamentoRepositoryLocal>(), s.ordemPagamentoApi);
            // Holds the service and calls get() each time, so the controller does not keep a copy
            // of the configuration from the moment it was built.
            s.contaDigitalConfig = [contas = i.get<IContaDigitalConfigService>()] { return contas->get(); };
            // Printing reuses the receipt and sale services already stored in `s`, so both
            // assignments have to come before these two lines.
            s.impressao.comprovanteService = s.comprovantes;
            s.impressao.vendaService = s.vendaService;
            s.impressao.cupomTrocaService = std::make_shared<CupomTrocaService>(std::make_shared<CupomDeTrocaRepository>(),
                                                                                std::make_shared<VendaItemRepositoryLocal>());
            // A plain pointer taken out of the injector's smart pointer: printing uses
            // AppController without keeping it alive.
            s.impressao.app = i.get<AppController>().get();
            s.dadosEmpresa = [empresas = i.get<DadosEmpresaService>()] { return empresas->get(); };
            // Narrows the service's two-argument get to a lookup by sale id alone, which is the
            // only thing the controller has to supply.
            s.contasDaVenda = [contas = i.get<ContaPagarReceberService>()](const QString& idVenda) {
                return contas->get(QString(), idVenda);
            };
            s.contaDigital = std::make_shared<ContaDigitalService>();
            s.aplicativosPos = i.get<IPagamentoIntegradoPOSService>();
            // The factory is captured, not a hub, so each call to novoHub asks the factory for one
            // through novo().
            s.novoHub = [hub = i.get<IPagamentoHubFactory>()] { return hub->novo(); };
            s.dialogosNotaFiscal = std::make_shared<DeliveryNotaFiscalDialogos>(i.get<ICidadeService>(), i.get<IClienteService>());
            s.clienteService = i.get<IClienteService>();
            s.produtoService = i.get<ProdutoService>();
            s.deliveryService = i.get<DeliveryService>();
            // Copied into the five closures that follow. Each copy tracks the same AppController
            // and is tested before use, because the closures can be called long after this factory
            // has run.
            const QPointer<AppController> app(i.get<AppController>().get());
            s.nfeConfigAtual = [app] { return app ? app->nfeConfigDto() : std::nullopt; };
            // Answers false when AppController is gone, the same answer as for normal production
            // mode.
            s.modoHomologacao = [app] { return app && app->modoHomologacao(); };
            // The company decides, given the current mode, whether the operator must confirm. The
            // checks run left to right, so with no AppController or no company data loaded the
            // answer is false and no confirmation is asked for.
            s.confirmarProducao = [app] {
                return app && app->dadosEmpresa() && app->dadosEmpresa()->deveMostrarDialogProducao(app->modoHomologacao());
            };
            s.verificaOperadorPodeCancelar = [app] {
                if (app) app->verificaOperadorPodeCancelar();
            };
            s.isOnline = [] { return ConnectivityUtils::isOnline(); };
            s.ufEmitente = [app] {
                // The whole && chain is the condition of the ?:. It tests AppController, then the
                // company data, then the address's city, each needed before the next can be read.
                // A company whose address has no city gives an empty QString, just as a missing
                // company does.
                return app && app->dadosEmpresa() && app->dadosEmpresa()->endereco.cidade ? app->dadosEmpresa()->endereco.cidade->siglaEstado
                                                                                          : QString();
            };
            // The return type is spelled out because the two returns differ, nullopt and
            // EmpresaPedidoEntregador, and a lambda cannot deduce one type from both. Callers get
            // the company's name and document as they are at the call, or none while no company
            // data is loaded.
            s.empresa = [app = QPointer<AppController>(i.get<AppController>().get())]() -> std::optional<EmpresaPedidoEntregador> {
                if (!app || !app->dadosEmpresa()) return std::nullopt;
                return EmpresaPedidoEntregador{app->dadosEmpresa()->nome, app->dadosEmpresa()->cpfCnpj};
            };
            // `s` is moved from here, so nothing may read it after this line; anything more the
            // controller needs has to be assigned above.
            return std::make_shared<DeliveryController>(std::move(s));
        }),
    };
}

// The customer of a new order is chosen with the cities at hand; the error badge opens the
// failed orders; a fiscal note refused for a product's NCM or CEST stores the one typed.
std::vector<std::shared_ptr<Module>> DeliveryModule::imports() const {
    return {std::make_shared<CidadeExportModule>(), std::make_shared<IntegracoesPedidoErrorExportModule>(),
            std::make_shared<ProdutoExportModule>()};
}

// Each builder creates a new page, while the controllers and the tick come from the injector. What
// a page holds itself starts afresh at each opening; what the shared controllers hold carries over
// between the list and the order page.
std::vector<ModuleRoute> DeliveryModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) {
                               // The fields are named, but C++ still requires them in the order
                               // the struct declares them, so a new one has to be placed
                               // accordingly.
                               return new DeliveryListagemPage({.controller = i.get<DeliveryController>(),
                                                                .pedido = i.get<DeliveryPedidoController>(),
                                                                .tick = i.get<DeliveryStatusTick>(),
                                                                .deliveryService = i.get<DeliveryService>(),
                                                                .merchants = i.get<IMerchantIFoodService>(),
                                                                .pedidosComErro = i.get<IntegracoesPedidoErrorController>()});
                           }),
        // The order comes as the sale's store under "pedido"; without one the page says so.
        ModuleRoute::child(QStringLiteral("/visualizar"),
                           [](Injector& i, const RouteArgs& args) {
                               // Without a "pedido" argument, or with one of an unrelated type,
                               // QVariant::value gives a null shared_ptr, which is how the page
                               // learns that no order came. The sender has to store exactly a
                               // std::shared_ptr<VendaStore>; a raw pointer would arrive as null.
                               return new DeliveryPedidoPage(
                                   {i.get<DeliveryPedidoController>(), i.get<DeliveryController>(), i.get<DeliveryStatusTick>(),
                                    i.get<DeliveryService>()},
                                   args.data.value(QStringLiteral("pedido")).value<std::shared_ptr<VendaStore>>());
                           }),
        // One delivery followed on the map: the driver's link id under "entregadorId", the
        // customer's address under "enderecoEntrega". Each opening starts from nothing.
        ModuleRoute::child(QStringLiteral("/entregador_localizacao_route"),
                           [](Injector& i, const RouteArgs& args) {
                               // This controller is built by the route and not bound in binds(),
                               // so two openings share the services but no tracking state.
                               GeolocalizacaoController::Servicos s;
                               s.geolocalizacao = i.get<IGeolocalizacaoService>();
                               s.rovix = i.get<IRovixService>();
                               s.enderecoEmpresa = [app = QPointer<AppController>(i.get<AppController>().get())] {
                                   // std::optional(...) wraps the address so that both branches of
                                   // the ?: have a common type. The address is copied at each
                                   // call, and none is given while there is no AppController or no
                                   // company data.
                                   return app && app->dadosEmpresa() ? std::optional(app->dadosEmpresa()->endereco)
                                                                      : std::nullopt;
                               };
                               // canConvert is tested below because value<EnderecoDto>() on a
                               // missing argument would give a default-built address, which the
                               // page could not tell from a real but blank one. A missing
                               // "entregadorId", by contrast, simply becomes an empty string.
                               const QVariant endereco = args.data.value(QStringLiteral("enderecoEntrega"));
                               return new GeolocalizacaoPage(
                                   std::make_shared<GeolocalizacaoController>(std::move(s)),
                                   args.data.value(QStringLiteral("entregadorId")).toString(),
                                   endereco.canConvert<EnderecoDto>() ? std::optional(endereco.value<EnderecoDto>()) : std::nullopt);
                           }),
    };
}
