#include "app/app_sinc_services.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/balanco_estoque_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/busca_preco_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/busca_preco_vinculacao_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/services/catalogo_online_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cidade/services/cidade_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cliente/services/cliente_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/services/comanda_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_autoatendimento/services/config_autoatendimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/services/config_balanca_etiquetadora_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_catalogo_cupom/services/config_catalogo_cupom_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_dorvak/services/config_dorvak_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_ifood/services/configuracao_ifood_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/config_mesas_comandas_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_rovix/services/config_rovix_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_whatsapp/services/config_whatsapp_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_digital_config/services/conta_digital_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/administrativo/sincronizacao/submodules/autorizacao_obter_xml/services/autorizacao_obter_xml_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento/services/complemento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento_item/services/complemento_item_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/configuracao_fiscal/services/configuracao_fiscal_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/services/dfe_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/services/conta_pagar_receber_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cupom_troca/services/cupom_troca_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/dados_empresa_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/devolucao_fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dispositivo_cliente/services/dispositivo_cliente_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/econf/services/econf_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/entrada_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/entregador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/services/fechamento_caixa_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/financeiro_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/services/fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/grupo_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/services/instituicao_financeira_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/log_autenticacao/services/log_autenticacao_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/mesa_config_sinc_service.h"
#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/submodules/nfe_config/services/nfe_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/services/nota_fiscal_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/nota_fiscal_compra_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/services/operador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config/services/ordem_pagamento_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/services/ordem_pagamento_config_pos_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/permissoes/services/permissoes_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/pesagem_automatica_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/pesagem_automatica_vinculacao_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pix_config/services/pix_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/ponto_impressao_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/produto_fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/services/prod_ajuste_estoque_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_composicao_item/services/prod_composicao_item_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/services/prod_foto_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto/services/produto_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/sangria/services/sangria_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/services/suprimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_delivery/services/taxa_delivery_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/services/taxa_servico_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/unidade/services/unidade_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/venda_atendimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/services/venda_item_transferencia_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/services/vinculo_sinc_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/modules/produto/submodules/prod_subgrupo/repositories/prod_subgrupo_repository_local.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/helpers/calcula_armazenamento_helper.h"
#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/router/injector.h"

namespace AppSincServices {

// The factory of a row whose service is bound as class S (binds()).
template <typename S>
std::shared_ptr<ISincService> servico(Injector& injector) {
    return injector.get<S>();
}

// A service S over a repository of its own, answered also as its entity's interface I.
template <typename S, typename I>
Binding sobreRepositorioProprio() {
    return Bind::lazySingleton<S>(As<I>{}, [](Injector&) {
        return std::make_shared<S>(std::make_shared<typename S::Repository>());
    });
}

// The service of the entity's row, or none while this build lacks it.
std::shared_ptr<ISincService> servicoDaEntidade(Injector& injector, const QString& nomeEntidade) {
    for (const Linha& linha : linhas())
        if (linha.nomeEntidade == nomeEntidade) return linha.criar ? linha.criar(injector) : nullptr;
    return nullptr;
}

BuscaReferencia buscaPeloRegistro(Injector& injector, const QStringList& entidades) {
    QHash<QString, std::shared_ptr<ISincService>> servicos;
    for (const QString& nomeEntidade : entidades) servicos.insert(nomeEntidade, servicoDaEntidade(injector, nomeEntidade));
    return buscaPelos(servicos);
}

// The same, for a service that downloads a record's missing operator first through the
// operators' service.
template <typename S, typename I>
Binding buscandoOperadores() {
    return Bind::lazySingleton<S>(As<I>{}, [](Injector& i) {
        return std::make_shared<S>(std::make_shared<typename S::Repository>(), buscaPeloRegistro(i, {QStringLiteral("operador")}));
    });
}

// The application controller's poller, resolved at each switch on the interface thread: the
// controller is built from the settings services these sync services are bound to.
template <typename P>
std::function<P*()> pollingDe(Injector& injector, P& (AppController::*poller)()) {
    Injector* i = &injector;
    return [i, poller]() -> P* { return &(i->get<AppController>().get()->*poller)(); };
}

std::vector<Binding> binds() {
    return {
        // Tables and tabs.
        Bind::lazySingleton<ConfigMesasComandasSincService>(As<IConfigMesasComandasSincService>{}, [](Injector& i) {
            // Called on the interface thread, the only one the injector is read on.
            Injector* injector = &i;
            return std::make_shared<ConfigMesasComandasSincService>(
                std::make_shared<ConfigMesasComandasRepositoryLocal>(), [injector](const ConfigMesasComandasDto& config) {
                    injector->get<AppController>()->setConfigMesasComandasDto(config);
                });
        }),
        sobreRepositorioProprio<ComandaConfigSincService, IComandaConfigSincService>(),
        sobreRepositorioProprio<MesaConfigSincService, IMesaConfigSincService>(),
        Bind::lazySingleton<VendaAtendimentoSincService>(As<IVendaAtendimentoSincService>{}, [](Injector& i) {
            return std::make_shared<VendaAtendimentoSincService>(std::make_shared<VendaAtendimentoRepository>(),
                                                                 buscaPeloRegistro(i, {QStringLiteral("venda")}));
        }),
        sobreRepositorioProprio<VendaItemTransferenciaSincService, IVendaItemTransferenciaSincService>(),
        // Cash and finance.
        sobreRepositorioProprio<FinanceiroConfigSincService, IFinanceiroConfigSincService>(),
        sobreRepositorioProprio<FechamentoCaixaSincService, IFechamentoCaixaSincService>(),
        sobreRepositorioProprio<InstituicaoFinanceiraSincService, IInstituicaoFinanceiraSincService>(),
        sobreRepositorioProprio<SangriaSincService, ISangriaSincService>(),
        sobreRepositorioProprio<SuprimentoSincService, ISuprimentoSincService>(),
        sobreRepositorioProprio<ContaPagarReceberSincService, IContaPagarReceberSincService>(),
        // Sales.
        Bind::lazySingleton<VendaSincService>(As<IVendaSincService>{}, [](Injector& i) {
            const QPointer<AppController> app(i.get<AppController>().get());
            VendaSincService::Dependencias d;
            d.repository = i.get<VendaRepositoryLocal>();
            d.buscar = buscaPeloRegistro(
                i, {QStringLiteral("cliente"), QStringLiteral("prod_complemento"), QStringLiteral("config_ponto_impressao"),
                    QStringLiteral("produto"), QStringLiteral("nota_fiscal"), QStringLiteral("operador")});
            d.recontarDeliveriesAguardando = [app] {
                OffUiThread::postToThreadOf(app, [app] {
                    if (app) app->atualizarQuantidadeDeliveriesAguardando();
                });
            };
            // Asked on the sync's thread, whose pollers' running flags are atomic.
            const std::weak_ptr<AppController> controlador = i.get<AppController>();
            d.pollerDeliveryAtivo = [controlador] {
                const std::shared_ptr<AppController> c = controlador.lock();
                return c && (c->pollingCatalogoOnline().running() || c->pollingIFood().running());
            };
            d.silenciarAvisosSonoros = [app] {
                OffUiThread::postToThreadOf(app, [app] {
                    if (!app) return;
                    app->avisoSonoroController().stop(EnumIntegrador::catalogoOnline);
                    app->avisoSonoroController().stop(EnumIntegrador::iFood);
                });
            };
            return std::make_shared<VendaSincService>(std::move(d));
        }),
        // Fiscal documents.
        Bind::lazySingleton<NotaFiscalSincService>([](Injector&) {
            NotaFiscalSincService::Dependencias d;
            d.repository = std::make_shared<NotaFiscalRepositoryLocal>();
            d.espacoLivre = [] { return CalculaArmazenamentoHelper::consultaArmazenamentoLivreDispositivo(); };
            // The application's window, focused or not: an operator who switched to another
            // program during the load is still asked, never left without documents.
            d.temTela = [] {
                bool aberta = false;
                OffUiThread::runOnThreadOf(QCoreApplication::instance(),
                                           [&] { aberta = FullscreenPluginLinux::mainWindow() != nullptr; });
                return aberta;
            };
            d.perguntarPeriodo = [](const QList<PeriodoTamanhoNota>& periodos) {
                NotaFiscalSincService::Periodo escolha;
                OffUiThread::awaitOnThreadOf(QCoreApplication::instance(), [&escolha, periodos]() -> QCoro::Task<> {
                    escolha = co_await PeriodoCargaInicialConfirmDialog::show(FullscreenPluginLinux::mainWindow(), periodos);
                });
                return escolha;
            };
            return std::make_shared<NotaFiscalSincService>(std::move(d));
        }),
        Bind::lazySingleton<EconfSincService>(
            [](Injector&) { return std::make_shared<EconfSincService>(std::make_shared<EconfRepositoryLocal>()); }),
        Bind::lazySingleton<NotaFiscalInutilizacaoSincService>([](Injector&) {
            return std::make_shared<NotaFiscalInutilizacaoSincService>(std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>());
        }),
        Bind::lazySingleton<CupomTrocaSincService>(
            [](Injector&) { return std::make_shared<CupomTrocaSincService>(std::make_shared<CupomDeTrocaRepository>()); }),
        Bind::lazySingleton<VincularVendaNotaFiscalSincService>(),
        Bind::lazySingleton<VincularDevolucaoCupomTrocaSincService>(),
        Bind::lazySingleton<VincularDevolucaoNotaFiscalSincService>([](Injector& i) {
            return std::make_shared<VincularDevolucaoNotaFiscalSincService>(
                i.get<IDevolucaoFornecedorRepositoryLocal>(), i.get<NotaFiscalService>(), i.get<NotaFiscalSincService>());
        }),
        // Sales-counter settings.
        sobreRepositorioProprio<TaxaServicoSincService, ITaxaServicoSincService>(),
        sobreRepositorioProprio<ConfigAutoatendimentoSincService, IConfigAutoatendimentoSincService>(),
        // Stock and purchases.
        sobreRepositorioProprio<FornecedorSincService, IFornecedorSincService>(),
        sobreRepositorioProprio<ProdutoFornecedorSincService, IProdutoFornecedorSincService>(),
        buscandoOperadores<NotaFiscalCompraSincService, INotaFiscalCompraSincService>(),
        buscandoOperadores<BalancoEstoqueSincService, IBalancoEstoqueSincService>(),
        buscandoOperadores<EntradaSincService, IEntradaSincService>(),
        Bind::lazySingleton<DevolucaoFornecedorSincService>(As<IDevolucaoFornecedorSincService>{}, [](Injector& i) {
            return std::make_shared<DevolucaoFornecedorSincService>(
                i.get<IDevolucaoFornecedorRepositoryLocal>(),
                buscaPeloRegistro(i, {QStringLiteral("fornecedor"), QStringLiteral("nota_fiscal"), QStringLiteral("operador")}));
        }),
        // Payment and tax-data service settings.
        sobreRepositorioProprio<PixConfigSincService, IPixConfigSincService>(),
        sobreRepositorioProprio<ContaDigitalConfigSincService, IContaDigitalConfigSincService>(),
        sobreRepositorioProprio<OrdemPagamentoConfigSincService, IOrdemPagamentoConfigSincService>(),
        sobreRepositorioProprio<OrdemPagamentoConfigPosSincService, IOrdemPagamentoConfigPosSincService>(),
        Bind::lazySingleton<ConfigDorvakSincService>(As<IConfigDorvakSincService>{}, [](Injector& i) {
            Injector* injector = &i;
            ConfigDorvakSincService::Aplicacao aplicacao;
            aplicacao.setHabilitado = [injector](bool habilitado) {
                injector->get<AppController>()->setDorvakHabilitado(habilitado);
            };
            aplicacao.setToken = [injector](const std::optional<QString>& token) {
                injector->get<DorvakApi>()->setIntegrationToken(token);
            };
            aplicacao.iniciarPolling = [injector](const ConfigDorvakDto& config) {
                injector->get<SincronizacaoDorvakPolling>()->start(config);
            };
            aplicacao.pararPolling = [injector] { injector->get<SincronizacaoDorvakPolling>()->stop(); };
            return std::make_shared<ConfigDorvakSincService>(std::make_shared<ConfigDorvakRepositoryLocal>(),
                                                             std::move(aplicacao));
        }),
        // The online catalogue's coupons and WhatsApp gateway; the delivery channels' settings,
        // each moving its channel's poller.
        sobreRepositorioProprio<ConfigCatalogoCupomSincService, IConfigCatalogoCupomSincService>(),
        sobreRepositorioProprio<ConfigWhatsAppSincService, IConfigWhatsAppSincService>(),
        Bind::lazySingleton<CatalogoOnlineSincService>(As<ICatalogoOnlineSincService>{}, [](Injector& i) {
            return std::make_shared<CatalogoOnlineSincService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(),
                                                               pollingDe(i, &AppController::pollingCatalogoOnline));
        }),
        Bind::lazySingleton<ConfiguracaoIFoodSincService>(As<IConfiguracaoIFoodSincService>{}, [](Injector& i) {
            return std::make_shared<ConfiguracaoIFoodSincService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>(),
                                                                  pollingDe(i, &AppController::pollingIFood));
        }),
        Bind::lazySingleton<ConfigRovixSincService>(As<IConfigRovixSincService>{}, [](Injector& i) {
            return std::make_shared<ConfigRovixSincService>(
                std::make_shared<RovixRepositoryLocal>(), pollingDe(i, &AppController::pollingRovix),
                [entregadores = std::make_shared<EntregadorRepositoryLocal>()] { return entregadores->getAll(); });
        }),
        // People, operators and the company.
        Bind::lazySingleton<CidadeSincService>(As<ICidadeSincService>{}, [](Injector&) {
            return std::make_shared<CidadeSincService>(CidadeRepositoryLocal().tabela());
        }),
        sobreRepositorioProprio<ClienteSincService, IClienteSincService>(),
        Bind::lazySingleton<EntregadorSincService>(As<IEntregadorSincService>{}, [](Injector& i) {
            // Told on the feed's worker; the poller is reached on the interface thread.
            Injector* injector = &i;
            return std::make_shared<EntregadorSincService>(
                std::make_shared<EntregadorRepositoryLocal>(), [injector](const QList<EntregadorConfigDto>& entregadores) {
                    OffUiThread::postToThreadOf(QCoreApplication::instance(), [injector, entregadores] {
                        injector->get<AppController>()->pollingRovix().iniciar(entregadores);
                    });
                });
        }),
        Bind::lazySingleton<OperadorSincService>(As<IOperadorSincService>{}, [](Injector&) {
            return std::make_shared<OperadorSincService>(std::make_shared<OperadorRepositoryLocal>());
        }),
        sobreRepositorioProprio<PermissoesSincService, IPermissoesSincService>(),
        Bind::lazySingleton<LogAutenticacaoSincService>([](Injector&) {
            return std::make_shared<LogAutenticacaoSincService>(std::make_shared<LogAutenticacaoRepositoryLocal>());
        }),
        sobreRepositorioProprio<DadosEmpresaSincService, IDadosEmpresaSincService>(),
        Bind::lazySingleton<DispositivoClienteSincService>([](Injector&) {
            return std::make_shared<DispositivoClienteSincService>(std::make_shared<DispositivoClienteRepositoryLocal>());
        }),
        // Print points and the counter's devices.
        sobreRepositorioProprio<PontoImpressaoConfigSincService, IPontoImpressaoConfigSincService>(),
        sobreRepositorioProprio<ConfigBalancaEtiquetadoraSincService, IConfigBalancaEtiquetadoraSincService>(),
        sobreRepositorioProprio<PesagemAutomaticaConfigSincService, IPesagemAutomaticaConfigSincService>(),
        sobreRepositorioProprio<PesagemAutomaticaVinculacaoSincService, IPesagemAutomaticaVinculacaoSincService>(),
        sobreRepositorioProprio<BuscaPrecoConfigSincService, IBuscaPrecoConfigSincService>(),
        sobreRepositorioProprio<BuscaPrecoVinculacaoSincService, IBuscaPrecoVinculacaoSincService>(),
        // Fiscal settings.
        Bind::lazySingleton<ConfiguracaoFiscalSincService>(As<IConfiguracaoFiscalSincService>{}, [](Injector&) {
            return std::make_shared<ConfiguracaoFiscalSincService>(std::make_shared<ConfiguracaoFiscalRepositoryLocal>());
        }),
        sobreRepositorioProprio<AutorizacaoObterXmlSincService, IAutorizacaoObterXmlSincService>(),
        sobreRepositorioProprio<DfeConfigSincService, IDfeConfigSincService>(),
        Bind::lazySingleton<NfeConfigSincService>(As<INfeConfigSincService>{}, [](Injector& i) {
            // Called on the interface thread, the only one the injector is read on.
            Injector* injector = &i;
            return std::make_shared<NfeConfigSincService>(std::make_shared<NfeConfigRepositoryLocal>(), [injector] {
                const std::shared_ptr<AppController> app = injector->get<AppController>();
                app->carregarConfigNfe();
                app->atualizarInstanciaCertificadoDigital();
            });
        }),
        // The catalogue.
        sobreRepositorioProprio<UnidadeSincService, IUnidadeSincService>(),
        Bind::lazySingleton<GrupoSincService>(As<IGrupoSincService>{}, [](Injector&) {
            return std::make_shared<GrupoSincService>(std::make_shared<ProdGrupoRepositoryLocal>(),
                                                      std::make_shared<ProdComplementoRepositoryLocal>());
        }),
        sobreRepositorioProprio<ComplementoSincService, IComplementoSincService>(),
        sobreRepositorioProprio<ComplementoItemSincService, IComplementoItemSincService>(),
        sobreRepositorioProprio<ProdFotoSincService, IProdFotoSincService>(),
        sobreRepositorioProprio<ProdAjusteEstoqueSincService, IProdAjusteEstoqueSincService>(),
        sobreRepositorioProprio<TaxaDeliverySincService, ITaxaDeliverySincService>(),
        Bind::lazySingleton<ProdComposicaoItemSincService>(As<IProdComposicaoItemSincService>{}, [](Injector&) {
            return std::make_shared<ProdComposicaoItemSincService>(std::make_shared<ProdComposicaoItemRepositoryLocal>());
        }),
        Bind::lazySingleton<ProdutoSincService>(As<IProdutoSincService>{}, [](Injector& i) {
            ProdutoSincService::Referencias referencias{
                .unidades = std::make_shared<ProdUnidadeRepositoryLocal>(),
                .grupos = std::make_shared<ProdGrupoRepositoryLocal>(),
                .subgrupos = std::make_shared<ProdSubgrupoRepositoryLocal>(),
                .pontosImpressao = std::make_shared<PontoImpressaoConfigRepositoryLocal>(),
                .unidadeSinc = i.get<UnidadeSincService>(),
                .grupoSinc = i.get<GrupoSincService>(),
                .pontoImpressaoSinc = servicoDaEntidade(i, QStringLiteral("config_ponto_impressao")),
            };
            return std::make_shared<ProdutoSincService>(std::make_shared<ProdutoRepositoryLocal>(), std::move(referencias));
        }),
    };
}

const std::vector<Linha>& linhas() {
    static const std::vector<Linha> rows{
        {"CidadeSincService", QStringLiteral("cidade"), QStringLiteral("cidades"), QStringLiteral("cidades"), &servico<CidadeSincService>},
        {"ConfiguracaoFiscalSincService", QStringLiteral("config_fiscal"), QStringLiteral("configuracoesfiscais"), QStringLiteral("configuração fiscal"), &servico<ConfiguracaoFiscalSincService>},
        {"FinanceiroConfigSincService", QStringLiteral("financeiro_config"), QStringLiteral("financeiroconfigs"), QStringLiteral("configurações financeiras"), &servico<FinanceiroConfigSincService>},
        {"FechamentoCaixaSincService", QStringLiteral("fechamento_caixa"), QStringLiteral("FechamentosCaixas"), QStringLiteral("fechamentos de caixa"), &servico<FechamentoCaixaSincService>, 200, 1000},
        {"ClienteSincService", QStringLiteral("cliente"), QStringLiteral("clientes"), QStringLiteral("clientes"), &servico<ClienteSincService>},
        {"DadosEmpresaSincService", QStringLiteral("dados_empresa"), QStringLiteral("dadosempresas"), QStringLiteral("dados da empresa"), &servico<DadosEmpresaSincService>},
        {"InstituicaoFinanceiraSincService", QStringLiteral("instituicao_financeira"), QStringLiteral("instituicaoFinanceira"), QStringLiteral("instituições financeiras"), &servico<InstituicaoFinanceiraSincService>},
        {"FornecedorSincService", QStringLiteral("fornecedor"), QStringLiteral("fornecedores"), QStringLiteral("fornecedores"), &servico<FornecedorSincService>},
        {"UnidadeSincService", QStringLiteral("prod_unidade"), QStringLiteral("unidades"), QStringLiteral("unidades"), &servico<UnidadeSincService>},
        {"GrupoSincService", QStringLiteral("prod_grupo"), QStringLiteral("grupos"), QStringLiteral("grupos e subgrupos"), &servico<GrupoSincService>},
        {"ComplementoSincService", QStringLiteral("prod_complemento"), QStringLiteral("Complementos"), QStringLiteral("complementos"), &servico<ComplementoSincService>},
        {"ComplementoItemSincService", QStringLiteral("prod_complemento_item"), QStringLiteral("ComplementosItens"), QStringLiteral("itens de complementos"), &servico<ComplementoItemSincService>},
        {"DispositivoClienteSincService", QStringLiteral("dispositivo_cliente"), QStringLiteral("DispositivosCliente"), QStringLiteral("dispositivos da sincronização"), &servico<DispositivoClienteSincService>},
        {"PontoImpressaoConfigSincService", QStringLiteral("config_ponto_impressao"), QStringLiteral("PontoImpressaoConfig"), QStringLiteral("configurações do ponto de impressão"), &servico<PontoImpressaoConfigSincService>},
        {"ProdutoSincService", QStringLiteral("produto"), QStringLiteral("produtos"), QStringLiteral("produtos"), &servico<ProdutoSincService>},
        {"NotaFiscalSincService", QStringLiteral("nota_fiscal"), QStringLiteral("NotasFiscais"), QStringLiteral("notas fiscais"), &servico<NotaFiscalSincService>, 20, 1000},
        {"EconfSincService", QStringLiteral("econf"), QStringLiteral("econfs"), QStringLiteral("ECONFs"), &servico<EconfSincService>, 20, 1000},
        {"NotaFiscalInutilizacaoSincService", QStringLiteral("nota_fiscal_inutilizacao"), QStringLiteral("NotasFiscaisInutilizacoes"), QStringLiteral("notas inutilizadas"), &servico<NotaFiscalInutilizacaoSincService>},
        {"TaxaDeliverySincService", QStringLiteral("taxa_delivery"), QStringLiteral("taxasdelivery"), QStringLiteral("taxas de delivery"), &servico<TaxaDeliverySincService>},
        {"PixConfigSincService", QStringLiteral("config_pix"), QStringLiteral("PixConfig"), QStringLiteral("configurações do pix"), &servico<PixConfigSincService>},
        {"ConfiguracaoIFoodSincService", QStringLiteral("config_ifood"), QStringLiteral("ConfiguracoesIFood"), QStringLiteral("configurações do IFood"), &servico<ConfiguracaoIFoodSincService>},
        {"CatalogoOnlineSincService", QStringLiteral("config_catalogo"), QStringLiteral("ConfiguracoesCatalogo"), QStringLiteral("configurações do Catálogo Online e Menu Digital"), &servico<CatalogoOnlineSincService>},
        {"OperadorSincService", QStringLiteral("operador"), QStringLiteral("operadores"), QStringLiteral("usuários"), &servico<OperadorSincService>},
        {"PermissoesSincService", QStringLiteral("permissoes_operadores"), QStringLiteral("PermissoesOperadores"), QStringLiteral("permissões de operadores"), &servico<PermissoesSincService>},
        {"SangriaSincService", QStringLiteral("sangria"), QStringLiteral("sangrias"), QStringLiteral("sangrias"), &servico<SangriaSincService>},
        {"SuprimentoSincService", QStringLiteral("suprimento"), QStringLiteral("suprimentos"), QStringLiteral("suprimentos"), &servico<SuprimentoSincService>},
        {"LogAutenticacaoSincService", QStringLiteral("log_autenticacao"), QStringLiteral("LogAutenticacao"), QStringLiteral("logs de autenticações"), &servico<LogAutenticacaoSincService>},
        {"ProdFotoSincService", QStringLiteral("prod_foto"), QStringLiteral("prodFotos"), QStringLiteral("fotos"), &servico<ProdFotoSincService>, 300, 20},
        {"ProdutoFornecedorSincService", QStringLiteral("produto_fornecedor"), QStringLiteral("produtofornecedor"), QStringLiteral("produtos de fornecedores"), &servico<ProdutoFornecedorSincService>},
        {"NfeConfigSincService", QStringLiteral("config_nfe"), QStringLiteral("NfeConfigs"), QStringLiteral("certificado digital"), &servico<NfeConfigSincService>, 20, 1000},
        {"DfeConfigSincService", QStringLiteral("config_dfe"), QStringLiteral("dfeconfig"), QStringLiteral("configurações de notas fiscais"), &servico<DfeConfigSincService>},
        {"ProdComposicaoItemSincService", QStringLiteral("prod_composicao_item"), QStringLiteral("ComposicoesItens"), QStringLiteral("itens composição"), &servico<ProdComposicaoItemSincService>},
        {"ConfigMesasComandasSincService", QStringLiteral("config_mesas_comandas"), QStringLiteral("configMesasComandas"), QStringLiteral("configuração das mesas e comandas"), &servico<ConfigMesasComandasSincService>},
        {"ComandaConfigSincService", QStringLiteral("comanda_config"), QStringLiteral("comandaConfig"), QStringLiteral("configuração das comandas"), &servico<ComandaConfigSincService>},
        {"MesaConfigSincService", QStringLiteral("mesa_config"), QStringLiteral("mesaConfig"), QStringLiteral("configuração das mesas"), &servico<MesaConfigSincService>},
        {"ConfigCatalogoCupomSincService", QStringLiteral("config_cupom_desconto"), QStringLiteral("ConfigCupomDesconto"), QStringLiteral("Configurações de cupons de desconto"), &servico<ConfigCatalogoCupomSincService>},
        {"VendaAtendimentoSincService", QStringLiteral("venda_atendimento"), QStringLiteral("vendaAtendimento"), QStringLiteral("venda com atendimento"), &servico<VendaAtendimentoSincService>},
        {"TaxaServicoSincService", QStringLiteral("taxa_servico"), QStringLiteral("taxaServico"), QStringLiteral("taxas de serviço"), &servico<TaxaServicoSincService>},
        {"ContaPagarReceberSincService", QStringLiteral("conta_pagar_receber"), QStringLiteral("contaPagarReceber"), QStringLiteral("Contas a receber"), &servico<ContaPagarReceberSincService>},
        {"VendaItemTransferenciaSincService", QStringLiteral("venda_item_transferencia"), QStringLiteral("VendaItensTransferencia"), QStringLiteral("transferência de itens"), &servico<VendaItemTransferenciaSincService>},
        {"ConfigRovixSincService", QStringLiteral("config_rovix"), QStringLiteral("ConfigRovix"), QStringLiteral("configurações do Rovix"), &servico<ConfigRovixSincService>},
        {"EntregadorSincService", QStringLiteral("entregador"), QStringLiteral("entregador"), QStringLiteral("entregador"), &servico<EntregadorSincService>},
        {"VendaSincService", QStringLiteral("venda"), QStringLiteral("vendas"), QStringLiteral("vendas"), &servico<VendaSincService>, 20, 200},
        {"VincularVendaNotaFiscalSincService", QStringLiteral("vincular_venda_nota_fiscal"), QStringLiteral("vincularVendaNotaFiscal"), QStringLiteral("vínculo da venda com nota fiscal"), &servico<VincularVendaNotaFiscalSincService>},
        {"NotaFiscalCompraSincService", QStringLiteral("nota_fiscal_compra"), QStringLiteral("notaFiscalCompra"), QStringLiteral("notas fiscais de compra"), &servico<NotaFiscalCompraSincService>, 40, 1000},
        {"EntradaSincService", QStringLiteral("entrada"), QStringLiteral("entrada"), QStringLiteral("entradas de estoque"), &servico<EntradaSincService>},
        {"ProdAjusteEstoqueSincService", QStringLiteral("prod_ajuste_estoque"), QStringLiteral("AjusteEstoque"), QStringLiteral("ajustes de estoque"), &servico<ProdAjusteEstoqueSincService>},
        {"OrdemPagamentoConfigSincService", QStringLiteral("config_ordem_pagamento"), QStringLiteral("OrdemPagamentoConfig"), QStringLiteral("configurações da Ordem de Pagamento"), &servico<OrdemPagamentoConfigSincService>},
        {"OrdemPagamentoConfigPosSincService", QStringLiteral("config_ordem_pagamento_pos"), QStringLiteral("OrdemPagamentoConfigPos"), QStringLiteral("configurações da Ordem de Pagamento"), &servico<OrdemPagamentoConfigPosSincService>},
        {"BalancoEstoqueSincService", QStringLiteral("balanco_estoque"), QStringLiteral("balancoEstoque"), QStringLiteral("balanço de estoque"), &servico<BalancoEstoqueSincService>},
        {"ContaDigitalConfigSincService", QStringLiteral("config_conta_digital"), QStringLiteral("configContaDigital"), QStringLiteral("configurações da Conta Digital"), &servico<ContaDigitalConfigSincService>},
        {"AutorizacaoObterXmlSincService", QStringLiteral("autorizacao_obter_xml"), QStringLiteral("autorizacaoObterXml"), QStringLiteral("CPF/CNPJ autorizados"), &servico<AutorizacaoObterXmlSincService>},
        {"ConfigBalancaEtiquetadoraSincService", QStringLiteral("config_balanca_etiquetadora"), QStringLiteral("configBalancaEtiquetadora"), QStringLiteral("configurações da balança etiquetadora"), &servico<ConfigBalancaEtiquetadoraSincService>},
        {"PesagemAutomaticaConfigSincService", QStringLiteral("config_pesagem_automatica"), QStringLiteral("PesagemAutomaticaConfig"), QStringLiteral("configurações do Vavaved Avavadived"), &servico<PesagemAutomaticaConfigSincService>},
        {"PesagemAutomaticaVinculacaoSincService", QStringLiteral("pesagem_automatica_vinculacao"), QStringLiteral("PesagemAutomaticaVinculacao"), QStringLiteral("vinculação do Vavaved Avavadived"), &servico<PesagemAutomaticaVinculacaoSincService>},
        {"ConfigWhatsAppSincService", QStringLiteral("config_whatsapp"), QStringLiteral("ConfigWhatsApp"), QStringLiteral("Configurações do WhatsApp"), &servico<ConfigWhatsAppSincService>},
        {"BuscaPrecoConfigSincService", QStringLiteral("busca_preco_config"), QStringLiteral("BuscaPrecoConfig"), QStringLiteral("configurações do Varozove Rodez"), &servico<BuscaPrecoConfigSincService>},
        {"BuscaPrecoVinculacaoSincService", QStringLiteral("busca_preco_vinculacao"), QStringLiteral("BuscaPrecoVinculacao"), QStringLiteral("vinculação do Varozove Rodez"), &servico<BuscaPrecoVinculacaoSincService>},
        {"DevolucaoFornecedorSincService", QStringLiteral("devolucao_fornecedor"), QStringLiteral("devolucaoFornecedor"), QStringLiteral("devoluções de fornecedor"), &servico<DevolucaoFornecedorSincService>},
        {"VincularDevolucaoNotaFiscalSincService", QStringLiteral("vincular_devolucao_fornecedor_nota_fiscal"), QStringLiteral("vincularDevolucaoFornecedorNotaFiscal"), QStringLiteral("vínculo da devolução do fornecedor com nota fiscal"), &servico<VincularDevolucaoNotaFiscalSincService>},
        {"ConfigAutoatendimentoSincService", QStringLiteral("config_autoatendimento"), QStringLiteral("configAutoatendimento"), QStringLiteral("configuração de autoatendimento"), &servico<ConfigAutoatendimentoSincService>},
        {"CupomTrocaSincService", QStringLiteral("cupom_troca"), QStringLiteral("CupomTroca"), QStringLiteral("Cupom de troca"), &servico<CupomTrocaSincService>},
        {"VincularDevolucaoCupomTrocaSincService", QStringLiteral("vincular_devolucao_cupom_troca"), QStringLiteral("vincularDevolucaoCupomTroca"), QStringLiteral("vínculo da devolução com cupom de troca"), &servico<VincularDevolucaoCupomTrocaSincService>},
        {"ConfigDorvakSincService", QStringLiteral("config_dorvak"), QStringLiteral("ConfigDorvak"), QStringLiteral("configurações do Fenmar"), &servico<ConfigDorvakSincService>},
    };
    return rows;
}

QList<std::shared_ptr<ISincService>> servicos(Injector& injector) {
    QList<std::shared_ptr<ISincService>> services;
    for (const Linha& linha : linhas())
        if (linha.criar) services.append(linha.criar(injector));
    return services;
}

QStringList entidadesSemServico() {
    QStringList nomes;
    for (const Linha& linha : linhas())
        if (!linha.criar) nomes.append(linha.nomeEntidade);
    return nomes;
}

}  // namespace AppSincServices
