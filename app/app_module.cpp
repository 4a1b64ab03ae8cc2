/*
 * Wires the application's object graph and its map of screens. A root list of bindings holds the
 * shared repositories and services, whose factories resolve their collaborators from the injector;
 * the application controller and the cloud sync engine are added on top of it. The controller is
 * built from several of those services, so the ones that need it back look it up inside callbacks,
 * at the time of the call. Many callbacks also move their work to the interface thread, waiting
 * when they need an answer and posting when they do not. The route table then puts guards in front
 * of the screens, with the controller as their navigation state.
 */
#include "app/app_module.h"

#include <QPointer>
#include <QThread>

#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"
#include "app/shared/api/catalogo_online_api.h"
#include "app/modules/administrativo/catalogo_online/repositories/catalogo_cupom_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/polling_catalogo_online_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/paf/paf_module.h"
#include "app/modules/administrativo/pix_config/services/pix_config_service.h"
#include "app/modules/estoque/estoque_module.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/devolucao_fornecedor_export_module.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/rovix/services/entregador_api_service.h"
#include "app/modules/entregador/services/entregador_service.h"
#include "app/modules/aplicativo_vinculado/services/contexto_vinculacao_aplicativo_factory.h"
#include "app/shared/api/vinculacao_api.h"
#include "app/shared/api/geo_localizacao_api.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/geolocalizacao_service.h"
#include "app/modules/administrativo/config_dispositivo/config_dispositivo_module.h"
#include "app/modules/administrativo/dfe_config/dfe_config_module.h"
#include "app/modules/administrativo/dispositivo_cliente/dispositivo_module.h"
#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"

#include <QCoreApplication>

#include "app/app_controller.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/app_sinc_services.h"
#include "app/modules/administrativo/autorizacao_obter_xml/repositories/autorizacao_obter_xml_repository_local.h"
#include "app/modules/administrativo/base_centralizada/base_centralizada_module.h"
#include "app/modules/administrativo/base_centralizada/repositories/base_centralizada_repository_local.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/repositories/fechamento_caixa_repository_local.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/plugins/device_info_plugin_base.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/catalogo_cupom_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/pages/whatsapp/services/config_whatsapp_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/i_configuracao_ifood_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_whatsapp/services/i_config_whatsapp_sinc_service.h"
#include "app/shared/api/whatsapp_api.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/cliente/cliente_module.h"
#include "app/modules/relatorios/relatorios_module.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"
#include "app/modules/administrativo/configuracoes_pendentes_nfe/configuracoes_pendentes_nfe_module.h"
#include "app/modules/administrativo/dados_empresa/dados_empresa_module.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/administrativo/ncm_config/services/ncm_config_service.h"
#include "app/modules/administrativo/nfe_config/nfe_config_module.h"
#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog_controller.h"
#include "app/modules/administrativo/operadores/operador_module.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/log_autenticacao_module.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/permissoes_module.h"
#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/services/log_autenticacao_service.h"
#include "app/modules/administrativo/operadores/submodules/login/services/login_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/backup/submodules/restaurar_backup/restaurar_backup_module.h"
#include "app/modules/comprovante/comprovante_export_module.h"
#include "app/modules/comprovante_pdf/services/comprovantes_pdf_venda.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/recebimento_pagamento_module.h"
#include "app/modules/configuracoes/configuracoes_module.h"
#include "app/modules/dashboard/dashboard_module.h"
#include "app/modules/dorvak/dorvak_bindings.h"
#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/i_catalogo_online_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/services/i_conta_digital_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pix_config/services/i_pix_config_sinc_service.h"
#include "app/modules/integracoes/delivery/delivery_module.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/services/delivery_notification_service.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/integracoes/delivery/services/venda_versoes_cloud.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/configuracao_ifood_module.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/polling/services/polling_ifood_service.h"
#include "app/modules/mesas_comandas/mesas_comandas_module.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_config_pos_service.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/nota_fiscal/submodules/econf/econf_module.h"
#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_operacao.h"
#include "app/modules/pagamento_integrado/services/pagamento_integrado_pos_service.h"
#include "app/modules/pagamento_integrado/submodules/config/services/pagamento_integrado_config_service.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_module.h"
#include "app/modules/pdv/pdv_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_export_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/fechamento_caixa_module.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/venda_export_module.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/produto_module.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/primeiros_passos/primeiros_passos_module.h"
#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"
#include "app/modules/primeiros_passos/submodules/apresentacao_aplicativo/apresentacao_aplicativo_module.h"
#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/primeiro_cadastro_module.h"
#include "app/modules/primeiros_passos/submodules/verificar_email/verificar_email_module.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/guards/bloqueio_autoatendimento_guard.h"
#include "app/shared/guards/operador_logado_guard.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/services/notification_service.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/modules/rovix/services/pedido_entregue_rovix_service.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace app_module {

// The delivery board, while it is open, reads its list again; not waited for.
QCoro::Task<> recarregarQuadroDelivery() {
    // getIfBound gives an empty pointer while no board is bound, and then there is nothing to
    // reload. The shared pointer lives in the coroutine's frame, so the controller stays alive
    // across the co_await even if its page is closed while the list is being read.
    const std::shared_ptr<DeliveryController> quadro = Modular::instance().injector().getIfBound<DeliveryController>();
    if (!quadro) co_return;
    try {
        co_await quadro->load();
    } catch (const std::exception& falha) {
        // The failure ends here, in the log. The driver app's poller drops the returned task, so
        // an exception left inside it would reach nobody, and the catalogue poller, which does
        // await it, goes on with its pass after a failed reload.
        Logger::saveLogFile(falha);
    }
}

// The catalogue platform's client, its "subdominio" header the stored settings' at each call.
std::shared_ptr<CatalogoOnlineApi> catalogoOnlineApi(std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> configuracao) {
    // The closure owns a share of the repository, so the client can outlive the factory that made
    // it. With no settings stored the header value is an empty string. Three factories below call
    // this function, and each gets a client of its own over the one bound repository.
    return std::make_shared<CatalogoOnlineApi>([configuracao] {
        const std::optional<ConfiguracaoCatalogoDto> config = configuracao->get();
        return config ? config->subdominio : QString();
    });
}

}  // namespace app_module

// Each feature adds here the bindings of its own classes that other features share as it builds
// them, repositories first, then services; a class is bound in one module only.
std::vector<Binding> AppModule::sharedBinds() {
    // An entry with a lambda is a recipe: the lambda runs when the class is first asked for, so an
    // entry may name classes that stand further down the list. What matters is that no two recipes
    // ask for each other while they are being built. Entries with As<> can be asked for by the
    // interface as well as by the concrete class, as VendaRepositoryLocal and
    // IVendaRepositoryLocal are.
    std::vector<Binding> binds{
        // The start-up's open of the database, which the first page and the start-up tasks wait for.
        Bind::lazySingleton<AberturaBancoDados>(),
        // Repositories.
        Bind::lazySingleton<DadosEmpresaRepositoryLocal>(As<IDadosEmpresaRepositoryLocal>{}),
        Bind::lazySingleton<AppConfigRepositoryLocal>(As<IAppConfigRepository>{}),
        Bind::lazySingleton<AppConfigDefaultUfRepositoryLocal>(As<IAppConfigDefaultUfRepositoryLocal>{}),
        Bind::lazySingleton<NfeConfigRepositoryLocal>(As<INfeConfigRepositoryLocal>{}),
        Bind::lazySingleton<VendaRepositoryLocal>(As<IVendaRepositoryLocal>{}),
        Bind::lazySingleton<BaseCentralizadaRepositoryLocal>(As<IBaseCentralizadaRepository>{}),
        Bind::lazySingleton<ConfiguracaoFiscalRepositoryLocal>(As<IConfiguracaoFiscalRepositoryLocal>{}),
        Bind::lazySingleton<ConfiguracaoCatalogoRepositoryLocal>(),
        Bind::lazySingleton<OperadorRepositoryLocal>(As<IOperadorRepositoryLocal>{}),
        Bind::lazySingleton<PermissoesRepositoryLocal>(As<IPermissoesRepositoryLocal>{}),
        Bind::lazySingleton<LoginRepositoryLocal>(),
        Bind::lazySingleton<LogAutenticacaoRepositoryLocal>(As<ILogAutenticacaoRepositoryLocal>{}),
        Bind::lazySingleton<NcmConfigRepositoryLocal>(As<INcmConfigRepositoryLocal>{}),
        Bind::lazySingleton<AutorizacaoObterXmlRepositoryLocal>(),
        Bind::lazySingleton<NFeWebServiceConfigurationRepositoryLocal>(As<INFeWebServiceConfigurationRepositoryLocal>{}),
        Bind::lazySingleton<NotaFiscalRepositoryLocal>(),
        Bind::lazySingleton<NotaFiscalInutilizacaoRepositoryLocal>(),
        Bind::lazySingleton<ContaPagarReceberRepositoryLocal>(),
        Bind::lazySingleton<ConfigMesasComandasRepositoryLocal>(),
        // The configured service fees: a new table service takes them, and their settings edit them.
        Bind::lazySingleton<TaxaServicoRepositoryLocal>(As<ITaxaServicoRepositoryLocal>{}),
        // Services.
        // The tables-and-tabs settings: the home screen's grid and the counter read them.
        Bind::lazySingleton<TaxaServicoService>(As<ITaxaServicoService>{}, [](Injector& i) {
            // get demands a binding, while getIfBound accepts that there is none and hands over an
            // empty pointer. Sync services taken the second way are optional collaborators, and
            // this pattern repeats in many of the factories below; changing one to get makes that
            // service impossible to build without its sync half.
            return std::make_shared<TaxaServicoService>(i.get<TaxaServicoRepositoryLocal>(),
                                                        i.getIfBound<ITaxaServicoSincService>());
        }),
        // The open table and tab services: the counter and the tables-and-tabs settings ask them,
        // across the company's devices while the centralised base is active.
        Bind::lazySingleton<VendaAtendimentoService>(As<IVendaAtendimentoService>{}, [](Injector& i) {
            // The attendance repository is made here and not bound, so this service is its sole
            // holder in this list. Its sync service is taken with get, unlike the optional ones
            // elsewhere: asking for the attendances requires it to be bound.
            return std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(),
                                                             i.get<IVendaAtendimentoSincService>(),
                                                             i.get<ITaxaServicoRepositoryLocal>());
        }),
        Bind::lazySingleton<ConfigMesasComandasService>(As<IConfigMesasComandasService>{}, [](Injector& i) {
            // Building this service resolves the controller at once, so no service the
            // controller's own factory asks for may depend on this one; the two builds would wait
            // on each other.
            std::shared_ptr<AppController> app = i.get<AppController>();
            // Saves run off the user-interface thread; the application-wide copy lives on it.
            return std::make_shared<ConfigMesasComandasService>(
                i.get<ConfigMesasComandasRepositoryLocal>(), i.get<IConfigMesasComandasSincService>(),
                [app](const ConfigMesasComandasDto& config) {
                    // The inner lambda takes config by reference. That holds because runOnThreadOf
                    // returns after the work has run, the same property the callbacks below rely
                    // on when they fill a local and then return it. A save therefore ends with the
                    // controller's copy already replaced.
                    OffUiThread::runOnThreadOf(app.get(), [&] { app->setConfigMesasComandasDto(config); });
                },
                // A read may come inside another's transaction: the copy follows without waiting.
                [controller = app.get()](const ConfigMesasComandasDto& config) {
                    // Here the call returns before the work runs, so config is captured by value;
                    // a reference would point at a record that may be gone when the interface
                    // thread gets to it. Waiting instead could hold a transaction open while the
                    // interface thread itself waits for the database.
                    OffUiThread::postToThreadOf(controller, [controller, config] { controller->setConfigMesasComandasDto(config); });
                });
        }),
        // The customers a sale's fiscal document names.
        Bind::lazySingleton<ClienteService>(As<IClienteService>{}, [](Injector& i) {
            // As in several factories below, the local repository is created in place because the
            // service is the one meant to use it here, while repositories needed by more than one
            // class are bound in the first part of the list.
            return std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(),
                                                    i.getIfBound<IClienteSincService>());
        }),
        Bind::lazySingleton<AppConfigService>(As<IAppConfigService>{}, [](Injector& i) {
            // It works from three repositories and asks for no other service. The application
            // controller's factory requests it, and so do several services in this list, so a
            // dependency added here is pulled into the build of all of those.
            return std::make_shared<AppConfigService>(i.get<IAppConfigRepository>(),
                                                      i.get<IDadosEmpresaRepositoryLocal>(),
                                                      i.get<IAppConfigDefaultUfRepositoryLocal>());
        }),
        Bind::lazySingleton<NfeConfigService>([](Injector& i) {
            return std::make_shared<NfeConfigService>(i.get<INfeConfigRepositoryLocal>(), i.getIfBound<INfeConfigSincService>());
        }),
        Bind::lazySingleton<DadosEmpresaService>([](Injector& i) {
            return std::make_shared<DadosEmpresaService>(i.get<IDadosEmpresaRepositoryLocal>(),
                                                         i.getIfBound<IDadosEmpresaSincService>());
        }),
        Bind::lazySingleton<DispositivoClienteRepositoryLocal>(),
        Bind::lazySingleton<DispositivoClienteService>([](Injector& i) {
            return std::make_shared<DispositivoClienteService>(i.get<DispositivoClienteRepositoryLocal>());
        }),
        Bind::lazySingleton<BaseCentralizadaService>([](Injector& i) {
            // The application's state is reached when a step needs it, on the interface thread
            // (the injector too, which is not safe across threads): the application controller
            // is built from this service.
            Injector* injector = &i;
            // The controller's factory calls get<BaseCentralizadaService>(), which brings control
            // here; a get<AppController>() at this point would re-enter a build still under way.
            // Only the injector's address is kept, and the lookup happens when one of the
            // callbacks below runs.
            const auto app = [injector] { return injector->get<AppController>(); };
            // Runs the work on the thread of the application object and returns when it is done.
            // The callbacks depend on that wait, since they pass lambdas that capture by reference
            // and read the result on the next line. Replacing it with a posted call would return
            // the locals unfilled.
            const auto naInterface = [](const std::function<void()>& work) {
                OffUiThread::runOnThreadOf(QCoreApplication::instance(), work);
            };
            // Designated initialisers have to follow the order in which the struct declares its
            // members, so a new dependency goes at the place of its declaration, not at the end.
            // The services named with i.get are built now, before this one; the callbacks resolve
            // theirs later.
            BaseCentralizadaService::Dependencias dependencias{
                .appConfig = i.get<AppConfigService>(),
                .catalogo = i.get<ConfiguracaoCatalogoService>(),
                .dadosEmpresa = i.get<DadosEmpresaService>(),
                .dispositivos = i.get<DispositivoClienteService>(),
                .caixas = std::make_shared<FechamentoCaixaRepositoryLocal>(),
                // The engine (one for the process) walks the registry's services; it is looked up
                // where the injector may be used.
                .motor =
                    [injector, naInterface] {
                        // The shared pointer obtained inside the lambda is gone when the lambda
                        // ends, and a plain pointer comes out: the engine stays owned by its
                        // binding, and the caller must not delete it or keep it past the
                        // injector's life. The late lookup also matters for the build, because the
                        // engine's factory asks for the controller, which in turn is built from
                        // this service.
                        SincronizacaoService* motor = nullptr;
                        naInterface([&] { motor = injector->get<SincronizacaoService>().get(); });
                        return motor;
                    },
                .entidadesSemServico = [] { return AppSincServices::entidadesSemServico(); },
                .serialHardware = [] { return DeviceInfoPluginBase::instance().serial(); },
                .deviceInfo =
                    [app, naInterface] {
                        // The description is assigned on the interface thread into a local of the
                        // calling thread, which then owns its copy. No reference into the
                        // controller leaves this callback.
                        nlohmann::ordered_json info;
                        naInterface([&] { info = app()->deviceInfo(); });
                        return info;
                    },
                .registroAtualizado =
                    [app, naInterface](const BaseCentralizadaDto& record) {
                        // The record is passed by reference and the call waits, so when a step of
                        // the service returns from here the controller already shows the new
                        // record. A following estadoAtual call then reads the updated state and
                        // not the earlier one.
                        naInterface([&] { app()->atualizarInstanciaBaseCentralizada(record); });
                    },
                .estadoAtual =
                    [app, naInterface] {
                        // The controller's live store is turned into a plain record while on the
                        // interface thread. The caller works on that snapshot, so a later change
                        // of the store does not alter it halfway through a step; it has to ask
                        // again to see the change.
                        BaseCentralizadaDto record;
                        naInterface([&] { record = app()->baseCentralizada().toDto(); });
                        return record;
                    },
                .iniciarCiclo = [injector, naInterface] { naInterface([&] { injector->get<SincronizacaoService>()->start_sync(); }); },
                .pararCiclo = [injector, naInterface] { naInterface([&] { injector->get<SincronizacaoService>()->stop_sync(); }); },
                .novoProgresso = [app, naInterface] { naInterface([&] { app()->sincInfo().reset(); }); },
                .fila = std::make_shared<SincronizacaoRepositoryLocal>(),
            };
            return std::make_shared<BaseCentralizadaService>(i.get<IBaseCentralizadaRepository>(), std::move(dependencias));
        }),
        Bind::lazySingleton<EventIFoodRepositoryLocal>(),
        // The orders' service, with its own marketplace client on the settings service.
        Bind::lazySingleton<OrderIFoodService>([](Injector& i) {
            // The collaborators go in by position, so their order must match the declaration of
            // Cadastros. Braces also evaluate from left to right, which makes this the order in
            // which services not built yet are created. The receipt services are required here,
            // whereas the online catalogue's orders below accept their absence.
            OrderIFoodService::Cadastros cadastros{i.get<IClienteService>(),         std::make_shared<CidadeRepositoryLocal>(),
                                                   i.get<ITaxaServicoService>(),     i.get<ProdComposicaoItemRepositoryLocal>(),
                                                   i.get<IComprovanteService>(),     i.get<IConfigComprovantesService>(),
                                                   i.get<IAppConfigService>()};
            return std::make_shared<OrderIFoodService>(i.get<ConfiguracaoIFoodService>(), i.get<EventIFoodRepositoryLocal>(),
                                                       i.get<IVendaService>(), std::move(cadastros));
        }),
        // The online catalogue's and digital menu's orders: its poller imports them on a worker,
        // the sale service cancels them at the platform. The interface steps go to the UI thread.
        Bind::lazySingleton<PedidoCatalogoOnlineMenuDigitalService>(As<IPedidoCatalogoOnlineMenuDigitalService>{}, [](Injector& i) {
            // A QPointer watches the controller without keeping it alive and turns null when the
            // controller is destroyed. The service's callbacks hold this instead of a shared
            // pointer, so imports still running at shutdown do not prolong the controller's life.
            const QPointer<AppController> app(i.get<AppController>().get());
            const std::shared_ptr<ConfiguracaoCatalogoService> configuracao = i.get<ConfiguracaoCatalogoService>();
            const std::shared_ptr<IContaDigitalConfigService> contaDigital = i.get<IContaDigitalConfigService>();
            // The pointer is tested twice on purpose. The first test, on the calling thread,
            // avoids posting to a missing object; the second runs on the interface thread, because
            // the controller may have been destroyed between the posting and the run. The step is
            // held by value since the caller has moved on by then.
            const auto naInterface = [app](std::function<void(AppController&)> passo) {
                if (app) OffUiThread::postToThreadOf(app, [app, passo] {
                    if (app) passo(*app);
                });
            };
            PedidoCatalogoOnlineMenuDigitalService::Dependencias d;
            d.api = app_module::catalogoOnlineApi(i.get<ConfiguracaoCatalogoRepositoryLocal>());
            d.configuracao = configuracao;
            d.cupons = i.get<CatalogoCupomService>();
            d.vendaSinc = i.get<IVendaSincService>();
            d.vendas = i.get<VendaRepositoryLocal>();
            d.atendimentos = i.get<IVendaAtendimentoService>();
            d.configMesasComandas = i.get<ConfigMesasComandasRepositoryLocal>();
            d.mesas = std::make_shared<MesaConfigRepositoryLocal>();
            d.comandas = std::make_shared<ComandaConfigRepositoryLocal>();
            d.clientes = i.get<IClienteService>();
            d.cidades = std::make_shared<CidadeRepositoryLocal>();
            d.produtos = std::make_shared<ProdutoRepositoryLocal>();
            // Receipts are optional for these orders: without a bound receipt service the two
            // members are empty pointers. The members filled with get above and below must have a
            // binding, or the service cannot be built.
            d.comprovantes = i.getIfBound<IComprovanteService>();
            d.configComprovantes = i.getIfBound<IConfigComprovantesService>();
            d.notificacoes = i.get<DeliveryNotificationService>();
            // The settings are read again at each question, so switching the digital account on or
            // off takes effect without rebuilding this service. No stored settings counts as not
            // enabled, the same answer as a stored record whose habilitado is false.
            d.contaDigitalHabilitada = [contaDigital] {
                const std::optional<ContaDigitalConfigDto> config = contaDigital->get();
                return config && config->habilitado;
            };
            // The three notices that follow are posted and not waited for, so the worker importing
            // an order goes on while the interface refreshes its figures. Code after such a call
            // must not assume that the controller has already acted.
            d.notificarAlteracaoEstoque = [naInterface] { naInterface([](AppController& a) { a.notificarAlteracaoEstoque(); }); };
            d.atualizarQuantidadeDeliveriesAguardando = [naInterface] {
                naInterface([](AppController& a) { a.atualizarQuantidadeDeliveriesAguardando(); });
            };
            // continuo is copied into the posted step, which runs after this callback has
            // returned. The alert is started under the catalogue's integrator value, the same one
            // the catalogue settings pass when they stop the sound; the two have to stay equal for
            // the stop to reach this alert.
            d.tocarAvisoSonoro = [naInterface](bool continuo) {
                naInterface([continuo](AppController& a) {
                    a.avisoSonoroController().play(continuo, EnumIntegrador::catalogoOnline);
                });
            };
            // Read on the interface thread, where the operator and the kiosk change.
            const auto daInterface = [app](bool (AppController::*pergunta)() const) {
                // Turns a const yes-or-no method of the controller into a function that can be
                // called from a worker. For example,
                // daInterface(&AppController::operadorAtendente) yields a function that waits
                // while the interface thread calls operadorAtendente() and then returns its
                // answer. If the controller is gone the answer stays false.
                return [app, pergunta] {
                    bool resposta = false;
                    // QPointer has no ->* operator, so the member function is called through
                    // data(). The test inside the lambda is made on the controller's thread, right
                    // before the use, and the short-circuit keeps a null pointer from being
                    // dereferenced. Capturing the local answer by reference works because this
                    // call waits.
                    if (app) OffUiThread::runOnThreadOf(app, [&] { resposta = app && (app.data()->*pergunta)(); });
                    return resposta;
                };
            };
            d.operadorAtendente = daInterface(&AppController::operadorAtendente);
            d.emAutoatendimento = daInterface(&AppController::autoatendimentoAtivo);
            return std::make_shared<PedidoCatalogoOnlineMenuDigitalService>(std::move(d));
        }),
        Bind::lazySingleton<ConfiguracaoFiscalService>([](Injector& i) {
            return std::make_shared<ConfiguracaoFiscalService>(i.get<IConfiguracaoFiscalRepositoryLocal>(),
                                                               i.getIfBound<IConfiguracaoFiscalSincService>());
        }),
        // The settings reach the application controller only on the interface thread, and only
        // when they act: the controller itself is built with this service.
        Bind::lazySingleton<ConfiguracaoCatalogoService>([](Injector& i) {
            // The service and the API client made below share this one repository. A subdomain the
            // service stores through it is therefore what the client reads for its header at the
            // next call, with no step to pass the value from one to the other.
            const std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repositorio = i.get<ConfiguracaoCatalogoRepositoryLocal>();
            Injector* injector = &i;
            // The work is posted to the application object and not to the controller, since the
            // controller may not exist yet when this factory runs. It is resolved inside the
            // posted lambda, by which time the interface thread has finished building it.
            const auto naInterface = [injector](std::function<void(AppController&)> passo) {
                OffUiThread::postToThreadOf(QCoreApplication::instance(), [injector, passo] { passo(*injector->get<AppController>()); });
            };
            ConfiguracaoCatalogoService::Colaboradores c;
            c.api = app_module::catalogoOnlineApi(repositorio);
            // The poller belongs to the controller and only its address is handed out, so the
            // receiver must not delete it. It is given as a function because reading the address
            // now would need the controller, whose build may be what led here.
            c.polling = [injector]() -> Polling* { return &injector->get<AppController>()->pollingCatalogoOnline(); };
            // A worker's save goes on once the alert took the stop (a single sound first plays
            // out its pause); on the interface thread, which cannot wait for its own timer, the
            // stop is only asked for.
            c.silenciarAvisoSonoro = [injector] {
                // Both branches below use this one request, so a stop on the interface thread and
                // one from a worker mean the same thing. It resolves the controller when called,
                // and both branches call it on the interface thread.
                const auto parar = [injector] {
                    return injector->get<AppController>()->avisoSonoroController().stop(EnumIntegrador::catalogoOnline,
                                                                                         /*integradorDesabilitado=*/true);
                };
                // Tells the two callers apart by comparing the current thread with the one the
                // application object lives in. The early return is what prevents a deadlock:
                // blocking the interface thread would stop the event loop whose timer has to
                // finish the sound's pause. The result is dropped there, so the caller goes on at
                // once.
                if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                    parar();
                    return;
                }
                OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), [parar]() -> QCoro::Task<> {
                    // The pending result is kept in a named local so that it stays in the
                    // coroutine's frame until the wait is over. The captured parar, by contrast,
                    // lives in the lambda object and not in the frame, so that object has to exist
                    // until the coroutine has finished.
                    const AsyncResult<bool> parado = parar();
                    co_await parado;
                });
            };
            // The subdomain is copied into the posted step, as the caller's reference may be gone
            // by the time it runs. The controller's copy therefore follows the stored one with a
            // small delay.
            c.guardarSubdominio = [naInterface](const QString& subdominio) {
                naInterface([subdominio](AppController& a) { a.setSubdominioCatalogoOnline(subdominio); });
            };
            // An empty optional means that the controller holds no company data, which the caller
            // can tell apart from a company stored with an empty document number. The text is
            // copied out while on the interface thread, so the worker keeps no reference to the
            // controller's record.
            c.cpfCnpj = [injector]() -> std::optional<QString> {
                std::optional<QString> cpfCnpj;
                OffUiThread::runOnThreadOf(QCoreApplication::instance(), [&] {
                    if (const std::optional<DadosEmpresaDto>& dados = injector->get<AppController>()->dadosEmpresa())
                        cpfCnpj = dados->cpfCnpj;
                });
                return cpfCnpj;
            };
            // The product service is optional for the catalogue settings, so the pointer may be
            // empty. The kiosk settings further down ask for the same service with get and cannot
            // be built without it.
            c.produtos = i.getIfBound<ProdutoService>();
            return std::make_shared<ConfiguracaoCatalogoService>(repositorio, i.getIfBound<ICatalogoOnlineSincService>(),
                                                                 std::move(c));
        }),
        // The catalogue's WhatsApp notifications: the application's name for the gateway is read
        // where the controller lives, the interface thread.
        Bind::lazySingleton<ConfigWhatsAppService>(As<IConfigWhatsAppService>{}, [](Injector& i) {
            Injector* injector = &i;
            // The client receives a function instead of the name, because the name belongs to the
            // controller and the controller may not be built yet. The function waits for the
            // interface thread and returns its own copy of the text. The client is then moved into
            // the service, which becomes its owner.
            WhatsAppApi api([injector] {
                QString nome;
                OffUiThread::runOnThreadOf(QCoreApplication::instance(),
                                           [&] { nome = injector->get<AppController>()->customizacaoApp().appName; });
                return nome;
            });
            return std::make_shared<ConfigWhatsAppService>(std::make_shared<ConfigWhatsAppRepository>(),
                                                           i.getIfBound<IConfigWhatsAppSincService>(), std::move(api));
        }),
        Bind::lazySingleton<CatalogoCupomService>([](Injector& i) {
            // The coupons get their own API client over the bound settings repository, so coupon
            // calls carry the same stored subdomain as the catalogue's other calls. The coupon
            // repository itself is private to this service.
            return std::make_shared<CatalogoCupomService>(
                std::make_shared<CatalogoCupomRepositoryLocal>(), i.getIfBound<IConfigCatalogoCupomSincService>(),
                app_module::catalogoOnlineApi(i.get<ConfiguracaoCatalogoRepositoryLocal>()));
        }),
        Bind::lazySingleton<OperadorService>(As<IOperadorService>{}, [](Injector& i) {
            return std::make_shared<OperadorService>(i.get<IOperadorRepositoryLocal>(), i.getIfBound<IOperadorSincService>());
        }),
        Bind::lazySingleton<PermissoesService>(As<IPermissoesService>{}, [](Injector& i) {
            return std::make_shared<PermissoesService>(i.get<IPermissoesRepositoryLocal>(),
                                                       i.getIfBound<IPermissoesSincService>());
        }),
        Bind::lazySingleton<LoginService>(As<ILoginService>{}, [](Injector& i) {
            return std::make_shared<LoginService>(i.get<LoginRepositoryLocal>());
        }),
        Bind::lazySingleton<LogAutenticacaoService>(As<ILogAutenticacaoService>{}, [](Injector& i) {
            return std::make_shared<LogAutenticacaoService>(i.get<ILogAutenticacaoRepositoryLocal>());
        }),
        // The kiosk's settings and the digital account's: the counter and the dashboard read them.
        Bind::lazySingleton<ConfigAutoatendimentoService>(As<IConfigAutoatendimentoService>{}, [](Injector& i) {
            return std::make_shared<ConfigAutoatendimentoService>(std::make_shared<ConfigAutoatendimentoRepositoryLocal>(),
                                                                  i.getIfBound<IConfigAutoatendimentoSincService>(),
                                                                  i.get<ProdutoService>());
        }),
        // The POS apps linked to this device: the kiosk settings link one to the kiosk.
        Bind::lazySingleton<PagamentoIntegradoPOSService>(As<IPagamentoIntegradoPOSService>{}),
        // This device's identity at the payment hub, and the hub connection of each operation on it.
        Bind::lazySingleton<PagamentoIntegradoConfigService>([](Injector& i) {
            return std::make_shared<PagamentoIntegradoConfigService>(
                PagamentoIntegradoConfigService::doRegistro(i.get<DispositivoClienteService>()));
        }),
        Bind::lazySingleton<PagamentoHubFactory>(As<IPagamentoHubFactory>{}, [](Injector& i) {
            // The factory of hub connections may be held for long, so it watches the controller
            // and does not own it. The raw pointer is taken from a shared one that ends with this
            // statement; the controller's life rests on its own binding.
            const QPointer<AppController> app(i.get<AppController>().get());
            const auto identidade = [app] {
                // A hub operation cannot go on without an identity, so a missing controller is
                // reported as an exception with a message, where the yes-or-no callbacks elsewhere
                // fall back to false.
                if (!app) throw AppException(QStringLiteral("Dados do cliente não carregados."));
                // This has to come first: the next statement dereferences clienteHub(), which
                // needs the client to have been loaded. The second member reports a new
                // connection's id back to the controller, and does nothing if the controller has
                // gone by then, since a connection can outlive the call that opened it.
                app->carregarClienteWebsocket();
                return PagamentoHubFactory::Cliente{*app->clienteHub(), [app](const QString& conexaoId) {
                                                        if (app) app->atualizarConexaoIdCliente(conexaoId);
                                                    }};
            };
            return std::make_shared<PagamentoHubFactory>(
                PagamentoHubFactory::preparar(i.get<PagamentoIntegradoConfigService>(), identidade));
        }),
        Bind::lazySingleton<ContaDigitalConfigService>(As<IContaDigitalConfigService>{}, [](Injector& i) {
            return std::make_shared<ContaDigitalConfigService>(std::make_shared<ContaDigitalConfigRepositoryLocal>(),
                                                               i.getIfBound<IContaDigitalConfigSincService>());
        }),
        // The static PIX settings and the driver app's: the counter and the PIX settings pages read them.
        Bind::lazySingleton<PixConfigService>(As<IPixConfigService>{}, [](Injector& i) {
            return std::make_shared<PixConfigService>(std::make_shared<PixConfigRepositoryLocal>(),
                                                      i.getIfBound<IPixConfigSincService>());
        }),
        // The drivers and the driver app: the settings, the drivers' pages, the counter and the
        // delivered-orders poller share them.
        Bind::lazySingleton<EntregadorApiService>(As<IAppEntregadorApiService>{}, [](Injector& i) {
            return std::make_shared<EntregadorApiService>(i.get<IRovixService>());
        }),
        Bind::lazySingleton<EntregadorService>(As<IEntregadorService>{}, [](Injector& i) {
            // This factory uses the controller twice while building, for the linking context and
            // for following the drivers through its poller. The driver service can therefore only
            // be built after the controller, and must not become a dependency of the services the
            // controller is made from.
            EntregadorService::Servicos s;
            s.sinc = i.getIfBound<IEntregadorSincService>();
            s.entregadorApi = i.get<IAppEntregadorApiService>();
            s.vinculacao = std::make_shared<VinculacaoApi>();
            s.contexto = contextoVinculacaoAplicativo(i.get<AppController>());
            s.entregadoresAlterados = i.get<AppController>()->pollingRovix().acompanharEntregadores();
            return std::make_shared<EntregadorService>(std::move(s));
        }),
        Bind::lazySingleton<GeolocalizacaoService>(As<IGeolocalizacaoService>{}, [](Injector&) {
            // Nothing is taken from the injector: both collaborators are made here. The Rovix
            // service below creates another GeoLocalizacaoApi, so the two services share no client
            // object, and anything set on one instance does not reach the other.
            return std::make_shared<GeolocalizacaoService>(std::make_shared<GeolocalizacaoRepositoryLocal>(),
                                                           std::make_shared<GeoLocalizacaoApi>());
        }),
        Bind::lazySingleton<RovixService>(As<IRovixService>{}, [](Injector& i) {
            return std::make_shared<RovixService>(std::make_shared<GeoLocalizacaoApi>(),
                                                  std::make_shared<RovixRepositoryLocal>(),
                                                  i.getIfBound<IConfigRovixSincService>());
        }),
        Bind::lazySingleton<NcmConfigService>(As<INcmConfigService>{}, [](Injector& i) {
            return std::make_shared<NcmConfigService>(i.get<INcmConfigRepositoryLocal>(), i.get<IAppConfigService>(),
                                                      i.get<IDadosEmpresaRepositoryLocal>());
        }),
        Bind::lazySingleton<NFeWebServiceConfigurationService>(As<INFeWebServiceConfigurationService>{}, [](Injector& i) {
            return std::make_shared<NFeWebServiceConfigurationService>(
                i.get<INFeWebServiceConfigurationRepositoryLocal>(), i.get<DadosEmpresaService>());
        }),
        Bind::lazySingleton<NotaFiscalInutilizacaoService>([](Injector& i) {
            // The invalidation service reaches the notes through their repository and not through
            // NotaFiscalService. That service takes this one as a collaborator in the next
            // factory, so asking for it here would close a circle in which neither could be built
            // first.
            return std::make_shared<NotaFiscalInutilizacaoService>(
                i.get<NotaFiscalInutilizacaoRepositoryLocal>(), i.get<DadosEmpresaService>(),
                i.get<INfeConfigRepositoryLocal>(), i.get<INFeWebServiceConfigurationService>(),
                i.get<NotaFiscalRepositoryLocal>());
        }),
        Bind::lazySingleton<NotaFiscalService>([](Injector& i) {
            NotaFiscalService::Opcoes opcoes;
            // The tax source is given as a function that reads the application settings when
            // asked, so a change of fonteNcm applies to the next note without rebuilding the
            // service. With no settings stored it gives an empty text. The closure shares
            // ownership of the settings service.
            opcoes.fonteTributos = [config = i.get<IAppConfigService>()] {
                const std::optional<AppConfigDto> app = config->get();
                return app ? app->fonteNcm : QString();
            };
            return std::make_shared<NotaFiscalService>(
                i.get<NotaFiscalRepositoryLocal>(), i.get<INfeConfigRepositoryLocal>(),
                i.get<INFeWebServiceConfigurationService>(), i.get<DadosEmpresaService>(),
                i.get<NotaFiscalInutilizacaoService>(), i.get<INcmConfigRepositoryLocal>(), std::move(opcoes));
        }),
        Bind::lazySingleton<ContaPagarReceberService>([](Injector& i) {
            // Accounts reach the sales through the sale repository and not through IVendaService,
            // which keeps this service free of the whole chain of collaborators that the sale
            // service brings.
            return std::make_shared<ContaPagarReceberService>(i.get<ContaPagarReceberRepositoryLocal>(),
                                                              i.get<VendaRepositoryLocal>());
        }),
        Bind::lazySingleton<FinanceiroConfigService>([](Injector& i) {
            return std::make_shared<FinanceiroConfigService>(std::make_shared<FinanceiroConfigRepositoryLocal>(),
                                                             i.getIfBound<IFinanceiroConfigSincService>());
        }),
        Bind::lazySingleton<ComprovantesPdfVenda>(As<IComprovantesPdfVenda>{}),
        // Payment orders: the counter sends and cancels them, and so does closing a table's bill.
        Bind::lazySingleton<OrdemPagamentoApi>([](Injector& i) {
            const std::shared_ptr<DadosEmpresaService> empresas = i.get<DadosEmpresaService>();
            // The company is read at each request, so orders carry the data as last saved. If nome
            // is empty the legal name takes its place: with nome "" and razaoSocial "Loja Exemplo
            // Ltda" the order shows "Loja Exemplo Ltda". With no company stored, the
            // default-constructed record is returned.
            return std::make_shared<OrdemPagamentoApi>([empresas] {
                OrdemPagamentoEmpresa empresa;
                if (const std::optional<DadosEmpresaDto> dados = empresas->get()) {
                    empresa.nome = dados->nome.isEmpty() ? dados->razaoSocial : dados->nome;
                    empresa.cpfCnpj = dados->cpfCnpj;
                }
                return empresa;
            });
        }),
        Bind::lazySingleton<OrdemPagamentoConfigPosService>(As<IOrdemPagamentoConfigPosService>{}, [](Injector& i) {
            // The client goes in dereferenced, so the service receives no share in the pointer's
            // ownership; the binding is what keeps that object. The order service in the next
            // entry is given the same single client, and with it the same source of company data.
            return std::make_shared<OrdemPagamentoConfigPosService>(*i.get<OrdemPagamentoApi>(),
                                                                    i.getIfBound<IOrdemPagamentoConfigPosSincService>());
        }),
        Bind::lazySingleton<OrdemPagamentoApiService>(As<IOrdemPagamentoApiService>{}, [](Injector& i) {
            return std::make_shared<OrdemPagamentoApiService>(*i.get<OrdemPagamentoApi>());
        }),
        // The orders that failed to import: the tables' screen and the delivery board count them.
        Bind::lazySingleton<IntegracoesPedidoErrorService>(As<IIntegracoesPedidoErrorService>{}),
        // Whether this device may go on changing a sale another device may have changed: the
        // counter's payment page and the delivery board both ask.
        // The notices of newly received orders, whose tap opens the delivery board.
        Bind::lazySingleton<NotificationService>(As<INotificationService>{}),
        Bind::lazySingleton<DeliveryNotificationService>(
            [](Injector& i) { return std::make_shared<DeliveryNotificationService>(i.get<INotificationService>()); }),
        Bind::lazySingleton<DeliveryService>([](Injector& i) {
            const std::shared_ptr<AppController> app = i.get<AppController>();
            VendaVersoesCloud::Dependencias d;
            d.postBase = [](const QString& caminho, const nlohmann::ordered_json& corpo) {
                return BaseCentralizadaApi::post(caminho, corpo);
            };
            d.vendaSinc = i.get<IVendaSincService>();
            d.vendas = i.get<VendaRepositoryLocal>();
            // The callbacks below watch the controller through this pointer, and the shared one
            // above is used just while this factory runs. The service can then be kept by a page
            // or a poller without holding the controller.
            const QPointer<AppController> controlador(app.get());
            d.notificarAlteracaoEstoque = [controlador] {
                // The refresh is posted, so the delivery code that changed the stock does not wait
                // for the screens. The check inside the lambda covers a controller destroyed after
                // the posting.
                OffUiThread::postToThreadOf(controlador, [controlador] {
                    if (controlador) controlador->notificarAlteracaoEstoque();
                });
            };
            // The first argument is asked at each use and reads the controller's live store, so
            // turning the centralised base on or off changes the behaviour at once. With no
            // controller left the base counts as not active.
            return std::make_shared<DeliveryService>([controlador] { return controlador && controlador->baseCentralizada().ativada(); },
                                                     std::make_shared<VendaVersoesCloud>(std::move(d)));
        }),
        // The tables' cards: the tables screen reads them, and so does the counter's moving dialog.
        Bind::lazySingleton<MesaComandaRepository>(As<IMesaComandaRepository>{}),
        Bind::lazySingleton<MesaComandaService>(As<IMesaComandaService>{}, [](Injector& i) {
            // Unlike the delivery service, this one shares ownership of the controller, and two of
            // its callbacks use it without a null test. The price is that the controller lives at
            // least as long as this service does.
            std::shared_ptr<AppController> app = i.get<AppController>();
            MesaComandaService::Dependencias d;
            d.repository = i.get<IMesaComandaRepository>();
            d.vendas = i.get<VendaRepositoryLocal>();
            d.mesasLocal = std::make_shared<MesaConfigRepositoryLocal>();
            // The tables' own service as the settings build it.
            d.mesaSinc = i.get<IMesaConfigSincService>();
            // mesasLocal and mesaSinc must be set before this line, which hands both to the table
            // service. The card service and that table service thus work on the same repository
            // object and the same sync service.
            d.mesas = std::make_shared<MesaConfigService>(d.mesasLocal, d.mesaSinc);
            d.atendimentos = i.get<IVendaAtendimentoService>();
            d.ordensPagamento = i.get<IOrdemPagamentoApiService>();
            d.vendaService = i.get<IVendaService>();
            d.vendaSinc = i.getIfBound<IVendaSincService>();
            d.posLinks = i.get<IOrdemPagamentoConfigPosService>();
            // The settings are asked from the controller at each use and not copied at build time.
            // ConfigMesasComandasService pushes saved settings into the controller, so this
            // service follows a change without being rebuilt.
            d.config = [app] { return app->configMesasComandas(); };
            d.baseAtiva = [] { return BaseCentralizadaState::ativada(); };
            d.postBase = [](const QString& caminho, const nlohmann::ordered_json& corpo) {
                return BaseCentralizadaApi::post(caminho, corpo);
            };
            d.notificarAlteracaoEstoque = [app] { app->notificarAlteracaoEstoque(); };
            return std::make_shared<MesaComandaService>(std::move(d));
        }),
    };
    // The temporary vector lives until the loop ends, so its elements can be moved out and not
    // copied. Both groups join the same root list, which lets the factories above ask for classes
    // bound in them and the other way round.
    for (Binding& binding : DorvakBindings::binds()) binds.push_back(std::move(binding));
    for (Binding& binding : AppSincServices::binds()) binds.push_back(std::move(binding));
    return binds;
}

// Extends the shared list with the bindings that belong to the application as a whole: the
// controller, the sync engine and the permission dialog's controller. The list is made anew at
// each call and built objects are not part of it, so calling this again returns fresh recipes.
std::vector<Binding> AppModule::binds() const {
    std::vector<Binding> binds = sharedBinds();
    // The application-wide controller, the one binding built when the module starts.
    binds.push_back(Bind::singleton<AppController>(As<INavigationState, ICurrentRouteRecorder>{}, [](Injector& i) {
        // Each get here may build a service on the spot, before the controller exists. That gives
        // the rule for these factories: none of them, nor anything they ask for while building,
        // may request AppController directly. Those that need it, such as the centralised base and
        // the catalogue settings, keep the injector's address and look it up later.
        AppController::Services services;
        services.appConfig = i.get<AppConfigService>();
        services.nfeConfig = i.get<NfeConfigService>();
        services.dadosEmpresa = i.get<DadosEmpresaService>();
        services.baseCentralizada = i.get<BaseCentralizadaService>();
        services.configuracaoIFood = i.get<ConfiguracaoIFoodService>();
        services.configuracaoFiscal = i.get<ConfiguracaoFiscalService>();
        services.configuracaoCatalogo = i.get<ConfiguracaoCatalogoService>();
        services.permissoes = i.get<IPermissoesService>();
        services.vendaRepository = i.get<IVendaRepositoryLocal>();
        services.operador = i.get<IOperadorService>();
        services.pagamentoIntegradoConfig = i.get<PagamentoIntegradoConfigService>();
        services.aberturaBanco = i.get<AberturaBancoDados>();
        auto app = std::make_shared<AppController>(std::move(services));
        // The minimum version last published is kept in the settings, so it still holds while
        // the version service cannot be reached.
        PluginManager::getInstance().autoUpdate.setVersaoMinimaStorage(
            [config = i.get<AppConfigService>()]() -> std::optional<QString> {
                // No settings record gives an empty optional, which is different from a record
                // whose minimum version is an empty text. The reader and the writer below each
                // hold a share of the settings service, so both still work after this factory has
                // returned.
                const std::optional<AppConfigDto> settings = config->get();
                if (!settings) return std::nullopt;
                return settings->versaoMinima;
            },
            [config = i.get<AppConfigService>()](const QString& versao) {
                // The record is read again right before the change, so saving it back keeps the
                // other settings as they are now and not as they were at start-up. Without a
                // record nothing is created, and when the stored version already equals the
                // published one no write is made, so repeated checks cause no needless saves.
                std::optional<AppConfigDto> settings = config->get();
                if (!settings || settings->versaoMinima == versao) return;
                settings->versaoMinima = versao;
                config->saveOrUpdate(*settings);
            });
        // The marketplace poller's collaborators, made on its first pass: they reach the sale
        // services, which are built after the controller.
        Injector* injector = &i;
        // These closures are stored in pollers that belong to the controller. A shared pointer
        // captured in them would make the controller hold itself and never be released, hence the
        // watching pointer. The injector is kept by address because the collaborators are resolved
        // on a later pass.
        const QPointer<AppController> controlador(app.get());
        app->pollingIFood().setMontagem([injector, controlador] {
            PollingIFoodService::Colaboradores c;
            c.configuracao = injector->get<ConfiguracaoIFoodService>();
            // The cloud lookup is filled in just when its sync service is bound; otherwise the
            // function stays empty, and an empty std::function throws if called, so the poller has
            // to test it first. The closure shares ownership of the sync service.
            if (const auto sinc = injector->getIfBound<IConfiguracaoIFoodSincService>())
                c.configuracaoNaNuvem = [sinc](const QString& id) { return sinc->configuracaoNaNuvem(id); };
            c.pedidos = injector->get<OrderIFoodService>();
            c.eventos = injector->get<EventIFoodRepositoryLocal>();
            c.vendas = injector->get<VendaRepositoryLocal>();
            c.vendaService = injector->get<IVendaService>();
            // This group is built from vendaService and vendas, so it must stay below the two
            // lines that set them. Moved above them, it would copy empty pointers. It also brings
            // in the cash-closing service, the one member of the group that is resolved here.
            c.exclusao = {injector->get<IFechamentoCaixaService>(), c.vendaService, c.vendas};
            c.notificacoes = injector->get<DeliveryNotificationService>();
            // The board exists while its page is open, so it is looked up again at each call and
            // the result may be empty. A pointer taken once, when the poller is assembled, would
            // miss a board opened later or keep a closed one alive.
            c.quadro = [] { return Modular::instance().injector().getIfBound<DeliveryController>(); };
            // A plain pointer to a part of the controller, taken once when the collaborators are
            // made. It is null if the controller has already gone, and it is valid for no longer
            // than the controller is.
            c.avisoSonoro = controlador ? &controlador->avisoSonoroController() : nullptr;
            c.autoatendimentoAtivo = [controlador] { return controlador && controlador->autoatendimentoAtivo(); };
            c.operadorAtendente = [controlador] { return controlador && controlador->operadorAtendente(); };
            c.notificarAlteracaoEstoque = [controlador] {
                if (controlador) controlador->notificarAlteracaoEstoque();
            };
            c.atualizarQuantidadeDeliveriesAguardando = [controlador] {
                if (controlador) controlador->atualizarQuantidadeDeliveriesAguardando();
            };
            return c;
        });
        app->pollingCatalogoOnline().setMontagem([injector, controlador] {
            PollingCatalogoOnlineService::Colaboradores c;
            c.configuracao = injector->get<ConfiguracaoCatalogoService>();
            c.pedidos = injector->get<IPedidoCatalogoOnlineMenuDigitalService>();
            // Empty when the controller is gone or no centralised-base record is stored. A stored
            // record gives its message even when that text is empty, so the receiver must treat a
            // present but empty message as no error. The record is read from the database at each
            // call, through a repository made for that one read.
            c.mensagemErroBase = [controlador]() -> std::optional<QString> {
                if (!controlador) return std::nullopt;
                const std::optional<BaseCentralizadaDto> base = BaseCentralizadaRepositoryLocal().get();
                return base ? std::optional<QString>(base->mensagemErro) : std::nullopt;
            };
            c.recarregarQuadro = [controlador] {
                if (!controlador) return;
                // The poller's pass waits until the board has been reloaded on the interface
                // thread. The lambda captures nothing, so the coroutine does not depend on the
                // closure still existing. A failed load is caught and logged inside
                // recarregarQuadroDelivery, and the wait ends normally.
                OffUiThread::awaitOnThreadOf(controlador, []() -> QCoro::Task<> { co_await app_module::recarregarQuadroDelivery(); });
            };
            c.atualizarQtdPedidosComErro = [controlador] {
                if (!controlador) return;
                // The count is refreshed without holding up the pass. The tables' controller is
                // looked up inside the posted step, because the injector has to be used on the
                // interface thread and the screen may open or close before the step runs.
                OffUiThread::postToThreadOf(controlador, [] {
                    if (const std::shared_ptr<MesasComandasController> mesas =
                            Modular::instance().injector().getIfBound<MesasComandasController>())
                        mesas->getQtdPedidosComErro();
                });
            };
            return c;
        });
        // The driver app's import and settings, made on the interface thread at its first pass.
        app->pollingRovix().setMontagem([injector] {
            // One importer serves the successive passes: the closure below owns it, so it lives as
            // long as the poller keeps these collaborators. Making it here, at the first pass,
            // lets it ask for the sale service, which may not be requested while the controller is
            // being built.
            const auto importador = std::make_shared<PedidoEntregueRovixService>(PedidoEntregueRovixService::Servicos{
                injector->get<IVendaService>(), injector->get<IRovixService>(), injector->get<IDadosEmpresaRepositoryLocal>()});
            // The reload's task is dropped on purpose. A QCoro task starts running when it is
            // called and its frame frees itself at the end, so the reload goes on by itself while
            // the poller moves ahead; the catalogue poller above waits for the same reload.
            return PollingRovixService::Colaboradores{.importar = [importador] { importador->importar(); },
                                                      .recarregarQuadro = [] { app_module::recarregarQuadroDelivery(); },
                                                      .rovix = injector->get<IRovixService>()};
        });
        return app;
    }));
    // The cloud sync engine, one for the process: its 20-second timer runs while the
    // centralised base is active.
    binds.push_back(Bind::singleton<SincronizacaoService>([](Injector& i) {
        // The engine is built from the controller, while the controller's services reach the
        // engine through lookups made later, such as motor and iniciarCiclo. At build time the
        // dependency therefore runs one way, and it must stay so.
        const std::shared_ptr<AppController> app = i.get<AppController>();
        SincronizacaoService::Dependencias deps;
        deps.baseCentralizadaRepository = i.get<IBaseCentralizadaRepository>();
        deps.sincronizacaoSincService = std::make_shared<SincronizacaoSincService>();
        deps.sincronizacaoRepository = std::make_shared<SincronizacaoRepositoryLocal>();
        deps.sincServices = AppSincServices::servicos(i);
        // The same function supplies this list to the centralised-base service, so both sides
        // agree on which entities have no sync service. An entity added there is taken into
        // account by the two at once.
        deps.entidadesSemServicoAinda = AppSincServices::entidadesSemServico();
        // The engine receives the addresses of two parts of the controller, not copies: it sees
        // each change of the base's state and writes progress where the screens read it. The
        // controller must therefore exist for as long as the engine uses them.
        deps.baseCentralizada = &app->baseCentralizada();
        deps.sincInfo = &app->sincInfo();
        const QPointer<AppController> controller(app.get());
        deps.atualizarInstanciaBaseCentralizada = [controller](const BaseCentralizadaDto& record) {
            if (controller) controller->atualizarInstanciaBaseCentralizada(record);
        };
        deps.notificarAlteracaoEstoque = [controller] {
            if (controller) controller->notificarAlteracaoEstoque();
        };
        auto service = std::make_shared<SincronizacaoService>(std::move(deps));
        // The connection uses the plain pointer both as its context and in its lambda. As the
        // context it makes Qt drop the connection when the engine is destroyed. A shared pointer
        // captured there would be held by the connection itself and keep the engine from being
        // destroyed.
        SincronizacaoService* engine = service.get();
        // The cycle starts only through the centralised-base service's start (after a load, and
        // after a login while the base is active); a base switched off by any path stops it.
        QObject::connect(&app->baseCentralizada(), &BaseCentralizadaStore::ativadaChanged, engine, [engine](bool ativada) {
            // Only the change to inactive acts here. When ativada is true the signal passes
            // without effect, so the cycle is not started twice, once by this signal and once by
            // the service.
            if (!ativada) engine->stop_sync();
        });
        return service;
    }));
    // One for the application's life: the show-password choice of one authorisation holds at
    // the next.
    binds.push_back(Bind::lazySingleton<SolicitarPermissaoAdminDialogController>([](Injector& i) {
        return std::make_shared<SolicitarPermissaoAdminDialogController>(
            i.get<IOperadorService>(), i.get<ILogAutenticacaoService>(), *i.get<AppController>());
    }));
    return binds;
}

// The receipt service, the catalogue and the sale services are shared by the counter, the
// delivery board and the reports, so the root holds them once for all of them; the DF-e query
// state too, which the purchase invoices' query and their list share; and the supplier returns'
// repository, which their sync services read.
std::vector<std::shared_ptr<Module>> AppModule::imports() const {
    // The factories above ask for classes with no entry in sharedBinds() itself, such as
    // IVendaService, ProdutoService and ConfiguracaoIFoodService. Removing a module from this list
    // can therefore leave one of those requests without a binding, and the failure shows when the
    // service is first built, not when the application is compiled.
    return {std::make_shared<ComprovanteExportModule>(), std::make_shared<ProdutoExportModule>(),
            std::make_shared<VendaExportModule>(), std::make_shared<FechamentoCaixaExportModule>(),
            std::make_shared<DfeConfigModule>(), std::make_shared<DevolucaoFornecedorExportModule>(),
            std::make_shared<ConfiguracaoIFoodModule>()};
}

// Three guard sets are in use: the kiosk lock alone for onboarding and restore, the lock with the
// login for most screens, and the login alone for "/pdv". The routes "/pdv/fechamento_caixa" and
// "/pdv/buscar" are mounts of their own with the full lock, so a page moved from them into the
// counter's module would lose the kiosk guard.
std::vector<ModuleRoute> AppModule::routes() const {
    // The navigation state is the application controller seen through its interface, so the
    // bindings must be registered before the routes are asked for. The guards receive it as a
    // const object: they read the state to decide and do not change it.
    const std::shared_ptr<const INavigationState> app = Modular::get<INavigationState>();
    // A single login guard is shared by the routes that need one, whereas the kiosk guard is made
    // anew for each mount by the two helpers below.
    const auto login = std::make_shared<OperadorLogadoGuard>(app);
    // The onboarding pages open before anybody can log in; the restore of a backup is one of
    // them, and the start-up error page reaches it behind its own e-mailed code.
    const auto lockOnboarding = [&app] {
        // The helpers capture app and login by reference, which is valid because they are called
        // while this method is still running. They must not be stored in a route or returned; the
        // guards they create are what the routes keep.
        return std::vector<std::shared_ptr<RouteGuard>>{std::make_shared<BloqueioAutoatendimentoGuard>(app)};
    };
    const auto lock = [&app, &login] {
        // The kiosk guard stands before the login guard in the list. A new protected screen should
        // take its guards from this helper, so that it gets both, in the same order as the others.
        return std::vector<std::shared_ptr<RouteGuard>>{std::make_shared<BloqueioAutoatendimentoGuard>(app), login};
    };
    // The map of screens, in its fixed order.
    return {
        ModuleRoute::mount(QStringLiteral("/"), std::make_shared<PrimeirosPassosModule>(), lockOnboarding()),
        ModuleRoute::mount(QStringLiteral("/primeiro_cadastro"), std::make_shared<PrimeiroCadastroModule>(),
                           lockOnboarding()),
        ModuleRoute::mount(QStringLiteral("/apresentacao_aplicativo"),
                           std::make_shared<ApresentacaoAplicativoModule>(), lockOnboarding()),
        ModuleRoute::mount(QStringLiteral("/verificar_email"), std::make_shared<VerificarEmailModule>(),
                           lockOnboarding()),
        ModuleRoute::mount(QStringLiteral("/configuracoes_pendentes_nfe"),
                           std::make_shared<ConfiguracoesPendentesNFeModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/restaurar_backup"), std::make_shared<RestaurarBackupModule>(),
                           lockOnboarding()),
        ModuleRoute::mount(QStringLiteral("/relatorios"), std::make_shared<RelatoriosModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/recebimento_pagamento"), std::make_shared<RecebimentoPagamentoModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/dispositivo"), std::make_shared<DispositivoModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/base_centralizada"), std::make_shared<BaseCentralizadaModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/dashboard"), std::make_shared<DashboardModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/cliente"), std::make_shared<ClienteModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/configuracoes"), std::make_shared<ConfiguracoesModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/delivery"), std::make_shared<DeliveryModule>(), lock()),
        // The kiosk runs inside the counter, so the counter is the one route the kiosk lock
        // does not guard.
        ModuleRoute::mount(QStringLiteral("/pdv"), std::make_shared<PdvModule>(), {login}),
        // The cash session's screens are the operator's, never the kiosk's.
        ModuleRoute::mount(QStringLiteral("/pdv/fechamento_caixa"), std::make_shared<FechamentoCaixaModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/pdv/buscar"), std::make_shared<PdvListagemModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/produto"), std::make_shared<ProdutoModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/prod_grupo"), std::make_shared<ProdGrupoModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/prod_unidade"), std::make_shared<ProdUnidadeModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/nfe_config"), std::make_shared<NfeConfigModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/dados_empresa"), std::make_shared<DadosEmpresaModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/operador"), std::make_shared<OperadorModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/permissoes"), std::make_shared<PermissoesModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/log_autenticacao"), std::make_shared<LogAutenticacaoModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/mesas_comandas"), std::make_shared<MesasComandasModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/estoque"), std::make_shared<EstoqueModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/paf"), std::make_shared<PAFModule>(), lock()),
        ModuleRoute::mount(QStringLiteral("/configuracao_dispositivo"), std::make_shared<ConfigDispositivoModule>(), lock()),
        ModuleRoute::mount(EconfModule::kRota, std::make_shared<EconfModule>(), lock()),
    };
}
