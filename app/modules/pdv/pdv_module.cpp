/*
 * Tells the injector how the counter's services, dialogs and controllers are built and the router
 * which page each counter path opens. Some objects are bound once for the module and others once
 * per page; the counter controller is per page, so a page that asks the injector for it gets one
 * with a sale of its own. Pages that have to work on the sale already open are therefore handed
 * the running controller as a plain pointer in the route's arguments. They don't own it, and
 * whoever opened them has to keep it alive while they are open.
 */
#include "app/modules/pdv/pdv_module.h"

#include <QPointer>

#include "app/modules/pagamento_integrado/services/i_pagamento_hub.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/controllers/pdv_venda_resumo_controller.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_venda_resumo/pages/pdv_venda_resumo_page.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/utils/export_target.h"

#include "app/modules/administrativo/pix_config/controllers/pix_config_controller.h"
#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/cidade/cidade_export_module.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/shared/components/address/i_cidade_service.h"

#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"

#include "app/app_controller.h"
#include "app/modules/administrativo/balanca_checkout_config/balanca_checkout_config_export_module.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/instituicao_financeira/instituicao_financeira_export_module.h"
#include "app/modules/administrativo/instituicao_financeira/services/instituicao_financeira_service.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_controller.h"
#include "app/modules/pdv/components/customizacao_pdv/customizacao_pdv_page.h"
#include "app/modules/pdv/components/divisao_de_contas/dividir_conta_page.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog_controller.h"
#include "app/modules/pdv/components/impressao_comprovantes/impressao_comprovantes_dialog.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/submodules/cupom_troca/services/cupom_troca_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/pdv/components/pdv_pagamento_dialogos.h"
#include "app/modules/pdv/components/pdv_transacao_dialogos.h"
#include "app/modules/pdv/submodules/venda/submodules/transacao/transacao_module.h"
#include "app/modules/integracoes/conta_digital/services/conta_digital_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/pages/pdv_pagamento/ordem_pagamento_load/ordem_pagamento_load_controller.h"
#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_transferencia_service.h"
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/controllers/transferir_produtos_controller.h"
#include "app/modules/mesas_comandas/services/i_mesa_comanda_service.h"
#include "app/modules/pagamento_integrado/services/i_pagamento_integrado_pos_service.h"
#include "app/modules/pdv/pages/bandeira_cartao/bandeira_cartao_page.h"
#include "app/modules/pdv/pages/pdv_page.h"
#include "app/modules/pdv/pages/pdv_pagamento/pdv_pagamento_page.h"
#include "app/modules/pdv/pages/pdv_pagamento_delivery/pdv_pagamento_delivery_page.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_erro_apos_pagamento_page.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_inserir_cpf_cnpj_page.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_opcao_entrega_page.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pagamento_page.h"
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_pedido_realizado_page.h"
#include "app/modules/pdv/submodules/autoatendimento/services/modo_quiosque_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/sangria/services/sangria_service.h"
#include "app/modules/pdv/submodules/suprimento/services/suprimento_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/controllers/pdv_devolucao_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/devolucao/pages/venda_devolucao_page.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/controllers/venda_taxa_servico_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/pages/venda_taxa_servico_page.h"
#include "app/modules/pdv/submodules/venda/venda_export_module.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_item_service.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/router/injector.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pdv_module {

// The receipt dialog of a sale, as the counter and the sale summary both open it.
std::function<QCoro::Task<>(QWidget*, IPdvDialogos::ComprovantesDaVenda)> impressaoComprovantes(Injector& i) {
    // Filled once with what is the same for every sale. The services are held through shared
    // pointers, the application controller as a plain pointer that this function doesn't keep
    // alive.
    ImpressaoComprovantesDialog::Dados impressao;
    impressao.comprovanteService = i.get<IComprovanteService>();
    impressao.vendaService = i.get<IVendaService>();
    impressao.cupomTrocaService = i.get<CupomTrocaService>();
    impressao.app = i.get<AppController>().get();
    // Captures only the filled data and not the injector, whose reference is good for the building
    // call alone: the returned function is kept by the dialogs or the summary and called much
    // later.
    return [impressao](QWidget* contexto, IPdvDialogos::ComprovantesDaVenda c) {
        // Each opening works on a copy. The sale, company, fiscal document and accounts are moved
        // into that copy, so nothing of one sale stays behind in the captured data for the next
        // one's receipts.
        ImpressaoComprovantesDialog::Dados dados = impressao;
        dados.venda = std::move(c.venda);
        dados.dadosEmpresa = std::move(c.dadosEmpresa);
        dados.notaFiscal = std::move(c.notaFiscal);
        dados.contas = std::move(c.contas);
        dados.configComprovantes = std::move(c.configComprovantes);
        return ImpressaoComprovantesDialog::show(contexto, std::move(dados));
    };
}

}  // namespace pdv_module

// The lifetime chosen for each binding matters. State that has to carry over between pages belongs
// in a lazySingleton; whatever holds a sale, or dialogs tied to a page, is perPage. A perPage
// object is shared by what the same page asks for, so the counter page and its controller work
// with the same dialogs. The dependencies also run one way: the summary's controller asks for
// PdvController, and none of the factories here that serve PdvController asks back for it, which
// would go round in a circle.
std::vector<Binding> PdvModule::binds() const {
    return {
        Bind::lazySingleton<ConfigBalancaEtiquetadoraRepositoryLocal>(),
        Bind::lazySingleton<ConfigBalancaEtiquetadoraService>([](Injector& i) {
            // The synchronisation service is optional: getIfBound lets the settings work where no
            // module binds it, while get is used for what the service can't do without.
            return std::make_shared<ConfigBalancaEtiquetadoraService>(i.get<ConfigBalancaEtiquetadoraRepositoryLocal>(),
                                                                      i.getIfBound<IConfigBalancaEtiquetadoraSincService>());
        }),
        // The settings of subsystems not built yet, read from this device's database.
        Bind::lazySingleton<ModoQuiosqueService>(As<IModoQuiosqueService>{}),
        Bind::lazySingleton<BandeiraCartaoController>(),
        // The attendants' list stays between openings; each opening reads it again.
        Bind::lazySingleton<AdicionarOperadorVendaItemDialogController>(
            [](Injector& i) { return std::make_shared<AdicionarOperadorVendaItemDialogController>(i.get<IOperadorService>()); }),
        Bind::perPage<PdvDialogos>([](Injector& i) {
            // The catalogue holds what the dialogs need from the start; the attendants, the moving
            // of products, the customers and the receipts are added by the setters. All of them
            // are set before the object is handed out, so a new dependency belongs above the
            // return.
            PdvDialogos::Catalogo catalogo;
            catalogo.app = i.get<AppController>().get();
            catalogo.produtoService = i.get<ProdutoService>();
            catalogo.complementoItemService = i.get<ProdComplementoItemService>();
            catalogo.fotos = i.get<ProdFotoService>();
            auto dialogos = std::make_shared<PdvDialogos>(std::move(catalogo));
            // This controller and the moving one on the next line are bound once for the module,
            // so the dialogs of different pages share them and their state outlives the page's
            // dialogs.
            dialogos->setAtendentes(i.get<AdicionarOperadorVendaItemDialogController>());
            dialogos->setTransferencia(i.get<TransferirProdutosController>());
            dialogos->setClientes(i.get<IClienteService>(), i.get<ICidadeService>());
            // The same builder serves the sale summary below, so a change to the receipt dialog's
            // data reaches both.
            dialogos->setComprovantes(pdv_module::impressaoComprovantes(i));
            return dialogos;
        }),
        Bind::lazySingleton<CupomTrocaService>([](Injector&) {
            // The two repositories are made here and not asked of the injector: they belong to
            // this service alone and live as long as it does.
            return std::make_shared<CupomTrocaService>(std::make_shared<CupomDeTrocaRepository>(),
                                                       std::make_shared<VendaItemRepositoryLocal>());
        }),
        // The PIX QR dialog's page is a PIX settings controller's, one for the counter page's
        // dialogs (the settings module binds its own for its screen).
        Bind::perPage<PdvPagamentoDialogos>([](Injector& i) {
            return std::make_shared<PdvPagamentoDialogos>(
                std::make_shared<PixConfigController>(i.get<IPixConfigService>(), i.get<IContaDigitalConfigService>()));
        }),
        Bind::perPage<PdvTransacaoDialogos>(
            [](Injector& i) {
                // The application controller is passed as a plain pointer, so these dialogs don't
                // keep it alive; the digital account's service is shared with them.
                return std::make_shared<PdvTransacaoDialogos>(i.get<AppController>().get(), i.get<IContaDigitalService>());
            }),
        Bind::lazySingleton<ContaDigitalService>(As<IContaDigitalService>{}),
        Bind::lazySingleton<VendaTransferenciaService>(As<IVendaTransferenciaService>{}, [](Injector& i) {
            // Named fields instead of a long argument list. All of them are required but the last:
            // sinc is asked for with getIfBound, and a transfer has to work without it.
            VendaTransferenciaService::Dependencias d;
            d.vendas = i.get<VendaRepositoryLocal>();
            d.transferencias = i.get<VendaItemTransferenciaRepositoryLocal>();
            d.atendimentos = i.get<VendaAtendimentoRepository>();
            d.vendaService = i.get<IVendaService>();
            d.atendimentoService = i.get<IVendaAtendimentoService>();
            d.sinc = i.getIfBound<IVendaSincService>();
            return std::make_shared<VendaTransferenciaService>(std::move(d));
        }),
        // One for the module: every opening of the moving dialog puts it back to its start.
        Bind::lazySingleton<TransferirProdutosController>([](Injector& i) {
            return std::make_shared<TransferirProdutosController>(i.get<IVendaTransferenciaService>(),
                                                                  i.get<IMesaComandaService>());
        }),
        Bind::lazySingleton<VendaOrdemPagamentoService>(As<IVendaOrdemPagamentoService>{}, [](Injector& i) {
            return std::make_shared<VendaOrdemPagamentoService>(std::make_shared<VendaOrdemPagamentoRepositoryLocal>(),
                                                                i.get<IOrdemPagamentoApiService>());
        }),
        // One for the module: its texts carry over from one card to the next.
        Bind::lazySingleton<OrdemPagamentoLoadController>([](Injector& i) {
            // The controller is shared by every payment page of the module, so what is given to it
            // here must not belong to a single page.
            OrdemPagamentoLoadController::Servicos s;
            s.vendaOrdemPagamentoService = i.get<IVendaOrdemPagamentoService>();
            s.vendaService = i.get<IVendaService>();
            s.ordemPagamentoConfigPosService = i.get<IOrdemPagamentoConfigPosService>();
            return std::make_shared<OrdemPagamentoLoadController>(std::move(s));
        }),
        // The summary's controller takes the counter's cancellation check and deletion from the
        // counter controller of its own page.
        Bind::perPage<PdvVendaResumoController>([](Injector& i) {
            // The summary gets its work in two forms: services it calls itself, and functions for
            // what belongs to the counter, the settings or the system. The functions keep the
            // summary's controller free of PdvController's type.
            PdvVendaResumoController::Servicos s;
            s.vendaService = i.get<IVendaService>();
            s.notaFiscalService = i.get<NotaFiscalService>();
            s.nfeConfigService = i.get<NfeConfigService>();
            s.clienteService = i.get<IClienteService>();
            s.dadosEmpresaService = i.get<DadosEmpresaService>();
            s.contaPagarReceberService = i.get<ContaPagarReceberService>();
            s.appController = i.get<AppController>().get();
            // Both functions below hold this shared pointer by value. Cancellation and deletion
            // run as coroutines on the counter controller, which so stays alive for as long as the
            // summary's controller keeps the functions.
            const std::shared_ptr<PdvController> pdv = i.get<PdvController>();
            s.autorizarCancelamento = [pdv] { return pdv->autorizarCancelamentoOperacoes(); };
            // The sale is taken by value and moved on, as the deletion goes on after this call has
            // returned and can't lean on the caller's copy.
            s.excluirNegociacao = [pdv](QWidget* context, VendaDto venda) {
                return pdv->excluirNegociacao(context, std::move(venda));
            };
            // The environment is looked up at each call, not when the controller is built. The
            // answer is false both when there is no openFile to call and when openFile itself
            // reports false; the first half of the test also prevents calling an empty function.
            s.abrirPdf = [](const QString& arquivo) {
                const ShareEnvironment& ambiente = ExportTarget::processEnvironment();
                return ambiente.openFile && ambiente.openFile(arquivo);
            };
            // Read from the settings: this page's counter controller never loads them.
            s.solicitarCpf = [config = i.get<IAppConfigService>()] {
                // Read at every call, so a setting changed while the summary is open counts at the
                // next use. With no settings stored the CPF isn't asked for.
                const std::optional<AppConfigDto> c = config->get();
                return c && c->solicitarCpf;
            };
            // Also read at each call. With nothing stored, a default ConfigComprovantesDto is
            // used, so the summary gets a configuration either way.
            s.configComprovantes = [config = i.get<IConfigComprovantesService>()] {
                return config->get().value_or(ConfigComprovantesDto());
            };
            s.imprimirComprovantes = pdv_module::impressaoComprovantes(i);
            s.produtoService = i.get<ProdutoService>();
            return std::make_shared<PdvVendaResumoController>(std::move(s));
        }),
        Bind::perPage<VendaTaxaServicoController>(
            [](Injector& i) { return std::make_shared<VendaTaxaServicoController>(i.get<AppController>().get()); }),
        Bind::perPage<PdvController>([](Injector& i) {
            // The dependencies come in three groups, one per argument of the constructor: s for
            // the counter itself, a for the services around the sale, and t for charging. A new
            // dependency has to be set in the group whose type declares it, before the three are
            // moved away at the return.
            PdvController::Servicos s;
            s.dadosEmpresaService = i.get<DadosEmpresaService>();
            s.produtoService = i.get<ProdutoService>();
            s.suprimentoService = i.get<SuprimentoService>();
            s.sangriaService = i.get<SangriaService>();
            s.fechamentoCaixaService = i.get<IFechamentoCaixaService>();
            s.appController = i.get<AppController>().get();
            s.nfeConfigService = i.get<NfeConfigService>();
            s.balancaCheckoutConfigService = i.get<BalancaCheckoutConfigService>();
            s.appConfigService = i.get<IAppConfigService>();
            s.configBalancaEtiquetadoraService = i.get<ConfigBalancaEtiquetadoraService>();
            s.permissoesService = i.get<IPermissoesService>();
            // The page's own dialogs: the "/" route asks for the same binding, so the page and its
            // controller share one object.
            s.dialogos = i.get<PdvDialogos>();
            s.prodComplementoService = i.get<IProdComplementoService>();
            s.prodComposicaoService = i.get<ProdComposicaoService>();
            s.prodComposicaoItemService = i.get<ProdComposicaoItemService>();
            s.vendaAtendimentoService = i.get<IVendaAtendimentoService>();
            PdvController::ServicosAdicionais a;
            a.vendaService = i.get<IVendaService>();
            a.configComprovantesService = i.get<IConfigComprovantesService>();
            a.configMesasComandasService = i.get<IConfigMesasComandasService>();
            a.rovixService = i.get<IRovixService>();
            a.contaDigitalConfigService = i.get<IContaDigitalConfigService>();
            a.pixConfigService = i.get<IPixConfigService>();
            a.configAutoatendimentoService = i.get<IConfigAutoatendimentoService>();
            a.modoQuiosqueService = i.get<IModoQuiosqueService>();
            a.comprovantesCaixaService = i.get<ComprovantesCaixaService>();
            a.operadorService = i.get<IOperadorService>();
            a.clienteService = i.get<IClienteService>();
            a.cidadeService = i.get<ICidadeService>();
            a.comprovanteService = i.get<IComprovanteService>();
            a.notaFiscalService = i.get<NotaFiscalService>();
            a.vendaOrdemPagamentoService = i.get<IVendaOrdemPagamentoService>();
            a.ordemPagamentoConfigPosService = i.get<IOrdemPagamentoConfigPosService>();
            a.contaPagarReceberService = i.get<ContaPagarReceberService>();
            // Still the first group, though filled in after the second one.
            s.pagamentoDialogos = i.get<PdvPagamentoDialogos>();
            s.instituicaoFinanceiraService = i.get<InstituicaoFinanceiraService>();
            PdvController::ServicosTransacao t;
            t.pagamentoIntegradoPOSService = i.get<IPagamentoIntegradoPOSService>();
            // Every charge and cancellation on a linked POS opens its own hub connection.
            t.novoHub = [hub = i.get<IPagamentoHubFactory>()] { return hub->novo(); };
            // The same bound services as in the groups above, given again because the charging
            // part reads only its own group.
            t.comprovanteService = i.get<IComprovanteService>();
            t.dialogos = i.get<PdvTransacaoDialogos>();
            t.contaDigitalService = i.get<IContaDigitalService>();
            t.notaFiscalService = i.get<NotaFiscalService>();
            t.ordemPagamentoApiService = i.get<IOrdemPagamentoApiService>();
            return std::make_shared<PdvController>(std::move(s), std::move(a), std::move(t));
        }),
    };
}

// What binds() asks for without binding it, such as ProdutoService or IVendaService, has to come
// from one of these modules or from another one the injector reaches. An import dropped here shows
// up only when a factory that needs its binding runs, not when the program is built.
std::vector<std::shared_ptr<Module>> PdvModule::imports() const {
    return {std::make_shared<ProdutoExportModule>(), std::make_shared<FechamentoCaixaExportModule>(),
            std::make_shared<ComprovanteExportModule>(), std::make_shared<VendaExportModule>(),
            std::make_shared<InstituicaoFinanceiraExportModule>(), std::make_shared<CidadeExportModule>(),
            std::make_shared<BalancaCheckoutConfigExportModule>()};
}

namespace pdv_module {

// A kiosk page: opened with the counter's own controller ("controller"), never a new one.
ModuleRoute kioskRoute(QString path, std::function<QWidget*(Injector&, PdvController&)> page) {
    // The page builder is copied into the route, since the route outlives this call. The
    // controller is checked once here, so the builders can take it by reference and need no null
    // test of their own.
    return ModuleRoute::child(std::move(path), [page](Injector& i, const RouteArgs& args) -> QWidget* {
        // A key that isn't in the arguments, or a value of another type, gives a null pointer here
        // and not an error, hence the test on the next line.
        auto* controller = args.data.value(QStringLiteral("controller")).value<PdvController*>();
        // Thrown before a page exists: a kiosk page with a new controller would show an empty sale
        // in place of the customer's.
        if (!controller) throw AppException(QStringLiteral("O Autoatendimento não está aberto."));
        return page(i, *controller);
    });
}

}  // namespace pdv_module

// Factories get the injector and the arguments by reference for the length of the call only.
// Whatever a page needs later has to be copied out: services as shared pointers, arguments as
// values. The page is returned as a plain new widget, so its owner is whoever called the factory.
std::vector<ModuleRoute> PdvModule::routes() const {
    using pdv_module::kioskRoute;
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               PdvPage::Partes partes;
                               partes.controller = i.get<PdvController>();
                               partes.app = i.get<AppController>().get();
                               partes.fotos = i.get<ProdFotoService>();
                               // Has to be the object the controller above was built with, so that
                               // what either of them sets on the dialogs is seen by the other.
                               partes.dialogos = i.get<PdvDialogos>();
                               partes.abertura = {i.get<IFechamentoCaixaService>(), i.get<ComprovantesCaixaService>()};
                               return new PdvPage(std::move(partes), args.data);
                           }),
        ModuleRoute::child(QStringLiteral("/pdv_venda_resumo"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               MenuLateraResumoVendaSelecionadaWidget::Acoes acoes;
                               // The two services are copied into the function because it runs
                               // when the customer is edited, long after the injector reference of
                               // this call is gone.
                               acoes.editarCliente = [cidades = i.get<ICidadeService>(), clientes = i.get<IClienteService>()](
                                                         std::optional<VendaClienteDto> cliente) {
                                   return PdvClienteDeliveryWidget::editarParaNotaFiscal(cidades, clientes, std::move(cliente));
                               };
                               // Drops every page above the listing at once, however many were
                               // opened from the summary. The path has to stay equal to the one
                               // the listing is opened under.
                               acoes.voltarParaListagem = [] { Navigator::instance().popUntil(QStringLiteral("/pdv/buscar/")); };
                               // Kept as a QVariant to tell three cases apart: with no
                               // "podeExibirMenu" the page gets nullopt, with false it gets false,
                               // with true it gets true. Calling toBool() straight away would turn
                               // the first case into the second.
                               const QVariant menu = args.data.value(QStringLiteral("podeExibirMenu"));
                               return new PdvVendaResumoPage(
                                   i.get<PdvVendaResumoController>(), i.get<AppController>().get(),
                                   args.data.value(QStringLiteral("idVenda")).toString(),
                                   menu.isValid() ? std::optional<bool>(menu.toBool()) : std::nullopt, std::move(acoes));
                           }),
        // The counter's own controller comes in the arguments: the page would otherwise get a
        // new one of its own. Opened without it (from the delivery list) it gets a fresh one.
        ModuleRoute::child(QStringLiteral("/pdv_pagamento"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               PdvPagamentoPage::Partes partes;
                               auto* aberto = args.data.value(QStringLiteral("controller")).value<PdvController*>();
                               // Built from an empty shared_ptr and the plain pointer, this one
                               // points at the open controller without owning it: its count is 0
                               // and the page's end deletes nothing. Wrapping the pointer in the
                               // usual way would delete the counter's controller along with the
                               // page. The injector is asked only when no controller came, so no
                               // second one is built beside the open one.
                               partes.controller = aberto ? std::shared_ptr<PdvController>(std::shared_ptr<PdvController>(), aberto)
                                                          : i.get<PdvController>();
                               partes.app = i.get<AppController>().get();
                               partes.dialogos = i.get<PdvPagamentoDialogos>();
                               partes.abertura = {i.get<IFechamentoCaixaService>(), i.get<ComprovantesCaixaService>()};
                               // One for the whole module, unlike the controller above: its state
                               // is still there when the payment page is opened again.
                               partes.ordemPagamento = i.get<OrdemPagamentoLoadController>();
                               partes.delivery = i.get<DeliveryService>();
                               return new PdvPagamentoPage(std::move(partes), args.data);
                           }),
        // Opened by the counter's controller on its own sale, which it hands in the arguments.
        ModuleRoute::child(QStringLiteral("/pdv_pagamento_delivery"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               PdvPagamentoDeliveryController::Partes partes;
                               partes.pdv = args.data.value(QStringLiteral("controller")).value<PdvController*>();
                               // The delivery board's own controller while the board is open under the counter; none
                               // otherwise, and the page then leaves the board alone.
                               partes.delivery = i.getIfBound<DeliveryController>();
                               partes.dialogos = i.get<PdvDialogos>();
                               partes.vendaService = i.get<IVendaService>();
                               // Both this and the next function query the device's database when
                               // the page calls them, not when the route opens. A fee or a courier
                               // registered while the page is open is found at the next call.
                               partes.taxasDelivery = [] { return TaxaDeliveryRepositoryLocal::getAtivas(*SQFLiteHelper().getDb()); };
                               partes.possuiEntregadorCadastrado = [] {
                                   return EntregadorRepositoryLocal::possuiEntregadorCadastrado(*SQFLiteHelper().getDb());
                               };
                               return new PdvPagamentoDeliveryPage(std::move(partes));
                           }),
        kioskRoute(QStringLiteral("/autoatendimento_opcao_entrega"),
                   [](Injector&, PdvController& c) -> QWidget* { return new AutoatendimentoOpcaoEntregaPage(c); }),
        kioskRoute(QStringLiteral("/autoatendimento_inserir_cpf_cnpj"),
                   [](Injector&, PdvController& c) -> QWidget* { return new AutoatendimentoInserirCpfCnpjPage(c); }),
        kioskRoute(QStringLiteral("/autoatendimento_pagamento"),
                   [](Injector&, PdvController& c) -> QWidget* { return new AutoatendimentoPagamentoPage(c); }),
        kioskRoute(QStringLiteral("/autoatendimento_erro_apos_pagamento"),
                   [](Injector&, PdvController& c) -> QWidget* { return new AutoatendimentoErroAposPagamentoPage(c); }),
        kioskRoute(QStringLiteral("/autoatendimento_pedido_realizado"),
                   [](Injector&, PdvController& c) -> QWidget* { return new AutoatendimentoPedidoRealizadoPage(c); }),
        ModuleRoute::child(QStringLiteral("/customizacao_pdv"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               AppController* app = i.get<AppController>().get();
                               const auto& empresa = app->dadosEmpresa();
                               // The state comes from the company's city, and either may not be
                               // filled in: without company data or without a city the controller
                               // gets an empty string. The city is tested before its field is
                               // read.
                               const QString uf = empresa && empresa->endereco.cidade ? empresa->endereco.cidade->siglaEstado
                                                                                      : QString();
                               // The controller is made new at every opening and isn't bound, so
                               // changes left unsaved in it don't reach the next opening.
                               return new CustomizacaoPDVPage(
                                   std::make_shared<CustomizacaoPdvController>(i.get<IAppConfigService>(), uf), app);
                           }),
        ModuleRoute::child(QStringLiteral("/dividir-conta"),
                           [](Injector&, const RouteArgs& args) -> QWidget* { return new DividirContaPage(args.data); }),
        ModuleRoute::mount(QStringLiteral("/transacao"), std::make_shared<TransacaoModule>()),
        // The sale's own list of fees comes in "taxas": the page writes it back on saving.
        ModuleRoute::child(QStringLiteral("/pdv_taxa_servico"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // The sale's store travels as a shared pointer, so the page and the
                               // counter hold the same object and what is saved shows in the open
                               // sale with no result to pass back. Without "possuiParcelasPagas"
                               // in the arguments the value is false.
                               return new VendaTaxaServicoPage(
                                   i.get<VendaTaxaServicoController>(),
                                   args.data.value(QStringLiteral("taxas")).value<std::shared_ptr<VendaStore>>(),
                                   args.data.value(QStringLiteral("possuiParcelasPagas")).toBool());
                           }),
        // Opened by the counter with copies of its sale's returned items and itself ("controller").
        ModuleRoute::child(QStringLiteral("/pdv_devolucao"),
                           [](Injector& i, const RouteArgs& args) -> QWidget* {
                               // A QPointer turns null by itself when the counter's controller is
                               // destroyed, which a plain pointer captured by the functions below
                               // would not. Each function therefore tests it at every call and has
                               // an answer for when the counter is gone.
                               QPointer<PdvController> pdv(args.data.value(QStringLiteral("controller")).value<PdvController*>());
                               PdvDevolucaoController::Balcao balcao;
                               // Empty both when the counter is gone and when it has no sale; the
                               // two tests come before the id is read.
                               balcao.idVenda = [pdv] { return pdv && pdv->venda() ? pdv->venda()->base().id : QString(); };
                               balcao.produtos = [pdv] { return pdv ? pdv->produtos() : QList<ProdutoPdv>(); };
                               // Gives the address of the index inside the counter's controller,
                               // or null. It is good only while that controller lives, so it is to
                               // be asked for at each use and not stored; the products above are
                               // handed over as a list of their own.
                               balcao.indice = [pdv] { return pdv ? &pdv->indiceBusca() : nullptr; };
                               // The controller is new for each return, while the services behind
                               // it are the shared ones. The items are a list of stores read from
                               // the arguments, and are empty when "itens" isn't there.
                               return new VendaDevolucaoPage(
                                   std::make_shared<PdvDevolucaoController>(i.get<IVendaService>(), i.get<CupomTrocaService>(),
                                                                            std::move(balcao)),
                                   args.data.value(QStringLiteral("itens")).value<VendaItemDevolvidoStores>());
                           }),
        ModuleRoute::child(QStringLiteral("/bandeira_cartao"),
                           [](Injector& i, const RouteArgs&) -> QWidget* {
                               // This controller is bound once for the module, so what it holds is
                               // kept between openings of the page.
                               return new BandeiraCartaoPage(i.get<BandeiraCartaoController>());
                           }),
    };
}
