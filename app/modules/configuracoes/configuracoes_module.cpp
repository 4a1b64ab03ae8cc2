/*
 * Supplies the settings module with its dependencies and its route table. binds() wires a chain
 * that the menu page sets off: the page asks for the controller, the controller's factory asks for
 * the service, and the service's factory asks for the repository. routes() puts the menu at "/"
 * and hangs the configuration modules beside it, under the same path names that
 * ConfiguracoesController::menuGrupos() and historicoVersoes() push. The two lists are tied by
 * plain strings, so a path renamed in one must be renamed in the other.
 */
#include "app/modules/configuracoes/configuracoes_module.h"

#include "app/app_controller.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/configuracao_ifood_module.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/taxa_delivery_module.h"
#include "app/modules/administrativo/base_centralizada/base_centralizada_module.h"
#include "app/modules/administrativo/balanca_checkout_config/balanca_checkout_config_module.h"
#include "app/modules/administrativo/catalogo_online/configuracao_catalogo_module.h"
#include "app/modules/administrativo/balanca_etiquetadora_config/config_balanca_etiquetadora_module.h"
#include "app/modules/administrativo/config_autoatendimento/config_autoatendimento_module.h"
#include "app/modules/administrativo/config_comprovantes/config_comprovantes_module.h"
#include "app/modules/administrativo/config_conta_digital/conta_digital_module.h"
#include "app/modules/administrativo/config_dispositivo/config_dispositivo_module.h"
#include "app/modules/administrativo/config_pix_pdv/pix_pdv_module.h"
#include "app/modules/administrativo/config_mesas_comandas/config_mesas_comandas_module.h"
#include "app/modules/administrativo/financeiro_config/financeiro_config_module.h"
#include "app/modules/administrativo/fiscal/fiscal_module.h"
#include "app/modules/administrativo/impressora_config/impressora_config_module.h"
#include "app/modules/administrativo/ncm_config/ncm_produtos_invalidos_module.h"
#include "app/modules/administrativo/pix_config/pix_config_module.h"
#include "app/modules/administrativo/ponto_impressao_config/ponto_impressao_config_module.h"
#include "app/modules/backup/backup_module.h"
#include "app/modules/busca_preco/busca_preco_module.h"
#include "app/modules/cidade/cidade_module.h"
#include "app/modules/configuracoes/controllers/configuracoes_controller.h"
#include "app/modules/configuracoes/pages/configuracoes_page.h"
#include "app/modules/configuracoes/services/configuracoes_service.h"
#include "app/modules/dorvak/components/solicitar_orcamento_dorvak_dialog.h"
#include "app/modules/dorvak/dorvak_module.h"
#include "app/modules/entregador/entregador_module.h"
#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/fornecedor/fornecedor_module.h"
#include "app/modules/nota_fiscal_inutilizacao/nota_fiscal_inutilizacao_module.h"
#include "app/modules/nota_fiscal_pendente/nota_fiscal_pendente_module.h"
#include "app/modules/ordem_pagamento/ordem_pagamento_config_module.h"
#include "app/modules/pagamento_integrado/submodules/config/pagamento_integrado_config_module.h"
#include "app/modules/pesagem_automatica/pesagem_automatica_module.h"
#include "app/modules/release_notes/release_notes_module.h"
#include "app/modules/rovix/rovix_module.h"
#include "app/shared/plugins/plugin_manager.h"
#include "app/shared/router/injector.h"

// The pointer is kept as given, null included; the choice of the platform's adapter waits until
// the controller's factory runs. Ownership stays with the caller.
ConfiguracoesModule::ConfiguracoesModule(AutoUpdatePlugin* autoUpdate) : autoUpdate_(autoUpdate) {}

// Each binding is a recipe that runs at the first request for its type, so calling this builds no
// service and reads no settings. The repository and the service are registered under their
// interfaces, which is why the factories below ask for IConfiguracoesRepositoryLocal and
// IConfiguracoesService and not for the concrete classes.
std::vector<Binding> ConfiguracoesModule::binds() const {
    // Copied to a local so that the controller's factory captures the pointer and not `this`: the
    // factory runs later and then doesn't depend on the module object still being there.
    AutoUpdatePlugin* autoUpdate = autoUpdate_;
    return {
        Bind::lazySingleton<ConfiguracoesRepositoryLocal>(As<IConfiguracoesRepositoryLocal>{}),
        Bind::lazySingleton<ConfiguracoesService>(As<IConfiguracoesService>{}, [](Injector& i) {
            return std::make_shared<ConfiguracoesService>(i.get<IConfiguracoesRepositoryLocal>());
        }),
        Bind::lazySingleton<ConfiguracoesController>([autoUpdate](Injector& i) {
            // Both callbacks start empty and stay so when no DorvakService is bound. The menu
            // entry tests them before use, and with empty ones it goes straight to its page.
            ConfiguracoesController::Fenmar fenmar;
            // getIfBound, unlike the get calls below, is used where absence is an accepted answer:
            // a null result just skips this block.
            if (std::shared_ptr<DorvakService> dorvak = i.getIfBound<DorvakService>()) {
                // Asked again at each call, not evaluated once here, so the menu entry follows the
                // state at the moment of the tap.
                fenmar.vinculavel = [] { return DorvakApi::configurado(); };
                // The captured shared_ptr keeps the service alive as long as a copy of this
                // callback exists. The controller holds one, and so does the tap handler of every
                // menu built from it.
                fenmar.solicitarOrcamento = [dorvak](QWidget* context) { SolicitarOrcamentoDorvakDialog::show(context, dorvak); };
            }
            // The controller keeps references to the AppController and to the update plugin, not
            // shared ownership, so both must outlive it. With a null `autoUpdate` the reference is
            // to the plugin held by PluginManager; a test or another host can pass its own through
            // the module's constructor.
            return std::make_shared<ConfiguracoesController>(
                i.get<IConfiguracoesService>(), *i.get<AppController>(),
                autoUpdate ? *autoUpdate : PluginManager::getInstance().autoUpdate, std::move(fenmar));
        }),
    };
}

// Paths are relative to wherever this module is itself mounted. The menu reaches "/pix_config"
// through pagina("pix_config"), and "/fiscal" through subPagina("fiscal", "fiscal_saida"), where
// the second name is resolved by the mounted FiscalModule. "/entregador" and
// "/entregador_config_route" share a prefix yet lead to different modules. Calling this constructs
// all the mounted module objects at once.
std::vector<ModuleRoute> ConfiguracoesModule::routes() const {
    return {
        ModuleRoute::child(QStringLiteral("/"),
                           [](Injector& i, const RouteArgs&) {
                               // Each call makes a new page around the controller that the
                               // injector hands out. The lambda keeps no pointer to the page, so
                               // its lifetime is the receiver's affair.
                               return new ConfiguracoesPage(i.get<ConfiguracoesController>());
                           }),
        ModuleRoute::mount(QStringLiteral("/financeiro_config"), std::make_shared<FinanceiroConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/pix_config"), std::make_shared<PixConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/conta_digital_config"), std::make_shared<ContaDigitalModule>()),
        ModuleRoute::mount(QStringLiteral("/pix_pdv_config"), std::make_shared<PixPdvModule>()),
        ModuleRoute::mount(QStringLiteral("/pagamento_integrado_config"), std::make_shared<PagamentoIntegradoConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/ordem_pagamento_config"), std::make_shared<OrdemPagamentoConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/busca_preco_config"), std::make_shared<BuscaPrecoModule>()),
        ModuleRoute::mount(QStringLiteral("/pesagem_automatica_config"), std::make_shared<PesagemAutomaticaModule>()),
        ModuleRoute::mount(QStringLiteral("/base_centralizada"), std::make_shared<BaseCentralizadaModule>()),
        ModuleRoute::mount(QStringLiteral("/catalogo_online_menu_digital"), std::make_shared<ConfiguracaoCatalogoModule>()),
        ModuleRoute::mount(QStringLiteral("/cidade"), std::make_shared<CidadeModule>()),
        ModuleRoute::mount(QStringLiteral("/taxa_delivery"), std::make_shared<TaxaDeliveryModule>()),
        ModuleRoute::mount(QStringLiteral("/fiscal"), std::make_shared<FiscalModule>()),
        ModuleRoute::mount(QStringLiteral("/nota_fiscal_inutilizacao"), std::make_shared<NotaFiscalInutilizacaoModule>()),
        ModuleRoute::mount(QStringLiteral("/nota_fiscal_pendente"), std::make_shared<NotaFiscalPendenteModule>()),
        ModuleRoute::mount(QStringLiteral("/ncm_produtos_invalidos"), std::make_shared<NcmProdutosInvalidosModule>()),
        ModuleRoute::mount(QStringLiteral("/backup"), std::make_shared<BackupModule>()),
        ModuleRoute::mount(QStringLiteral("/release_notes"), std::make_shared<ReleaseNotesModule>()),
        ModuleRoute::mount(QStringLiteral("/configuracao_ifood"), std::make_shared<ConfiguracaoIFoodModule>()),
        ModuleRoute::mount(QStringLiteral("/impressora_config"), std::make_shared<ImpressoraConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/balanca_checkout_config"), std::make_shared<BalancaCheckoutConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/config_balanca_etiquetadora"), std::make_shared<ConfigBalancaEtiquetadoraModule>()),
        ModuleRoute::mount(QStringLiteral("/config_comprovantes"), std::make_shared<ConfigComprovantesModule>()),
        ModuleRoute::mount(QStringLiteral("/ponto_impressao_config"), std::make_shared<PontoImpressaoConfigModule>()),
        ModuleRoute::mount(QStringLiteral("/mesas_comandas_config"), std::make_shared<ConfigMesasComandasModule>()),
        ModuleRoute::mount(QStringLiteral("/autoatendimento_config"), std::make_shared<ConfigAutoatendimentoModule>()),
        ModuleRoute::mount(QStringLiteral("/fornecedor"), std::make_shared<FornecedorModule>()),
        ModuleRoute::mount(QStringLiteral("/entregador"), std::make_shared<EntregadorModule>()),
        ModuleRoute::mount(QStringLiteral("/entregador_config_route"), std::make_shared<RovixModule>()),
        ModuleRoute::mount(QStringLiteral("/configuracao_dispositivo"), std::make_shared<ConfigDispositivoModule>()),
        ModuleRoute::mount(QStringLiteral("/dorvak"), std::make_shared<DorvakModule>()),
    };
}
