#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <thread>
#include <typeindex>

#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/app_schema.h"
#include "app/app_sinc_services.h"
#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/i_balanco_estoque_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/busca_preco/services/i_busca_preco_sinc_services.h"
#include "app/modules/administrativo/sincronizacao/submodules/cidade/services/i_cidade_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/cliente/services/i_cliente_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/comanda_config/services/i_comanda_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_balanca_etiquetadora/services/i_config_balanca_etiquetadora_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/config_mesas_comandas/services/i_config_mesas_comandas_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dados_empresa/services/i_dados_empresa_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/i_devolucao_fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/i_entrada_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/entregador/services/i_entregador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/services/i_fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/i_mesa_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal_compra/services/i_nota_fiscal_compra_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/operador/services/i_operador_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ordem_pagamento_config_pos/services/i_ordem_pagamento_config_pos_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/permissoes/services/i_permissoes_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/pesagem_automatica/services/i_pesagem_automatica_sinc_services.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/i_ponto_impressao_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/produto_fornecedor/services/i_produto_fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/i_venda_atendimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_item_transferencia/services/i_venda_item_transferencia_sinc_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/nota_fiscal_compra_module.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_nfe_builder.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/app_exception_message.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"
#include "testing/venda_de_teste.h"

namespace {

// The running root module over a new database of the application's, as start-up makes them.
class AppBindingsTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        TestDeploymentSettings::install();
        WorkingFolderTest::SetUp();
        AppSchema::registrar();
        SQFLiteHelper::closeDb();
        SQFLiteHelper::setSchemaForTesting(std::nullopt);
        Modular::instance().start(root);
    }
    void TearDown() override {
        Modular::instance().stop();
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }

    std::shared_ptr<AppModule> root = std::make_shared<AppModule>();
};

QString nameOf(const Module& module) { return demangledTypeName(typeid(module)); }

// Starts each mounted module on top of the ones it is mounted in, as opening one of its pages
// does, and builds every binding it holds from there: one that cannot be built is a page that
// would fail to open.
void buildEverywhere(Injector& injector, const Module& module, const QString& path, QStringList& built,
                     QStringList& failures) {
    for (const ModuleRoute& route : module.routes()) {
        if (!route.module) continue;
        const QString mountedAt = path + route.path;
        injector.startModule(route.module);
        for (const QString& failure : injector.buildEveryBinding(route.module.get()))
            failures << mountedAt + QStringLiteral(" (") + nameOf(*route.module) + QStringLiteral("): ") + failure;
        built << nameOf(*route.module);
        buildEverywhere(injector, *route.module, mountedAt, built, failures);
        injector.disposeModule(route.module.get());
    }
}

// Which module classes bind each class: a module's own bindings and, counted at the exporting
// module, the ones it exports to its importers. Every module class reached once.
void collectBindings(const std::shared_ptr<Module>& module, QSet<std::type_index>& seen,
                     QMap<QString, QStringList>& boundBy) {
    const Module& built = *module;
    const std::type_index type(typeid(built));
    if (seen.contains(type)) return;
    seen.insert(type);
    for (const Binding& binding : module->binds()) boundBy[binding.typeName] << nameOf(*module);
    for (const auto& imported : module->imports()) collectBindings(imported, seen, boundBy);
    for (const ModuleRoute& route : module->routes())
        if (route.module) collectBindings(route.module, seen, boundBy);
}

TEST_F(AppBindingsTest, EveryBindingOfEveryModuleIsBuiltFromTheRoot) {
    Injector& injector = Modular::instance().injector();
    QStringList failures;
    for (const QString& failure : injector.buildEveryBinding(root.get())) failures << "/ (AppModule): " + failure;
    QStringList built;
    buildEverywhere(injector, *root, QString(), built, failures);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // The walk reached the features' modules, not just the root.
    for (const char* feature : {"ConfiguracoesModule", "PrimeiroCadastroModule", "VerificarEmailModule",
                                "RestaurarBackupModule", "PrimeirosPassosModule"})
        EXPECT_TRUE(built.contains(QLatin1String(feature))) << feature;
}

TEST_F(AppBindingsTest, EachClassIsBoundByOneModule) {
    QSet<std::type_index> seen;
    QMap<QString, QStringList> boundBy;
    collectBindings(root, seen, boundBy);
    QStringList repeated;
    for (auto it = boundBy.cbegin(); it != boundBy.cend(); ++it)
        if (it->size() > 1) repeated << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boundBy.value(QStringLiteral("CidadeRepositoryLocal")), QStringList{"CidadeExportModule"});
    // The marketplace settings are their own module's, which the root imports for the poller and the board.
    for (const char* tipo : {"ConfiguracaoIFoodRepositoryLocal", "ConfiguracaoIFoodService", "MerchantIFoodService"})
        EXPECT_EQ(boundBy.value(QLatin1String(tipo)), QStringList{"ConfiguracaoIFoodModule"}) << tipo;
}

// The pollers are one each for the process, the application controller's, which the dashboard
// starts and the settings' sync hooks reach: a module binding one of its own would make a second
// that nothing starts (the drivers' screens among them).
TEST_F(AppBindingsTest, ThePollersAreTheApplicationControllersAlone) {
    QSet<std::type_index> seen;
    QMap<QString, QStringList> boundBy;
    collectBindings(root, seen, boundBy);
    for (const char* poller : {"PollingRovixService", "PollingCatalogoOnlineService", "PollingIFoodService"})
        EXPECT_FALSE(boundBy.contains(QLatin1String(poller)))
            << poller << ": " << boundBy.value(QLatin1String(poller)).join(QStringLiteral(", ")).toStdString();
}

// The counter and the sale services print through the receipt service the root holds; on a
// new database it answers that no printer is set up yet rather than failing.
TEST_F(AppBindingsTest, TheReceiptServiceIsResolvedFromTheRoot) {
    const std::shared_ptr<IComprovanteService> comprovantes = Modular::get<IComprovanteService>();
    ASSERT_NE(comprovantes, nullptr);
    EXPECT_EQ(comprovantes, Modular::get<IComprovanteService>()) << "one receipt service for the application";
    EXPECT_FALSE(comprovantes->temImpressoraHabilitada());
    EXPECT_FALSE(comprovantes->temPontoImpressaoConfigurado());
}

// The purchase invoices' export, as the invoice list imports it, builds every binding on top of
// the root, and its service deletes an invoice in the file as the root's state says.
TEST_F(AppBindingsTest, ThePurchaseInvoicesExportBuildsOnTheRoot) {
    struct Importador : Module {
        std::vector<std::shared_ptr<Module>> imports() const override { return NotaFiscalCompraModule().imports(); }
    };
    Injector& injector = Modular::instance().injector();
    const auto importador = std::make_shared<Importador>();
    injector.startModule(importador);
    EXPECT_EQ(injector.buildEveryBinding(importador.get()), QStringList());
    const std::shared_ptr<NotaFiscalCompraService> notas = injector.get<NotaFiscalCompraService>();
    NotaFiscalCompraDto nota = NotaFiscalCompraDto::novo(Uuid::v1());
    nota.chaveAcesso = QStringLiteral("35260111222333000181550010000045121000045123");
    nota.nomeFornecedor = QStringLiteral("Cerealista Sul");
    nota.cpfCnpjFornecedor = QStringLiteral("44555666000199");
    injector.get<NotaFiscalCompraRepositoryLocal>()->save(nota, false);
    notas->deleteRecord(nota);
    EXPECT_FALSE(notas->getById(nota.base->id));
    injector.disposeModule(importador.get());
}

// The counter asks the root for the sale service: it comes wired to the file and the
// application's state, and a finished counter sale goes through it into the file.
TEST_F(AppBindingsTest, TheSaleServiceResolvedFromTheRootSavesAFinishedCounterSale) {
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    VendaBancoFixture::inserir(db, "produto", {{"id_produto", "p1"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                               {"codigo_produto", 1}});
    db.execute("INSERT INTO fechamento_caixa (id_fechamento_caixa, data_abertura, id_dispositivo) VALUES ('f0', ?, ?)",
               {QStringLiteral("2020-01-01T00:00:00.000"), BaseCentralizadaState::idDispositivo()});

    VendaDto venda = vendaPagaEmDinheiro({linhaDeVenda(Uuid::v1(), QStringLiteral("p1"), QStringLiteral("Arroz"), 2, 10)},
                                         BaseCentralizadaState::idDispositivo());

    const std::shared_ptr<IVendaService> vendas = Modular::get<IVendaService>();
    ASSERT_TRUE(vendas);
    const VendaDto salva = vendas->saveOrUpdate(venda);
    ASSERT_TRUE(salva.base && !salva.base->id.isEmpty());
    const std::optional<VendaDto> lida = vendas->getById(salva.base->id);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->valorTotal, 20.0);
    EXPECT_EQ(lida->itens.size(), 1);
}

// The sale documents' builder, as the root wires it, reads the PAF-NFC-e accreditation the
// maker's portal gave the company: a Santa Catarina shop the portal accredited issues its
// NFC-e, and one it did not is stopped.
TEST_F(AppBindingsTest, TheSaleDocumentBuilderFollowsThePortalsPafAccreditation) {
    const std::shared_ptr<AppController> app = Modular::get<AppController>();
    const std::shared_ptr<VendaNFeBuilder> builder = Modular::get<VendaNFeBuilder>();
    ASSERT_TRUE(app && builder);
    const VendaNFeBuilder::Contexto& contexto = builder->dependencias().contexto;
    ASSERT_TRUE(contexto.pafNfceCredenciado) << "the builder is not told the accreditation";
    for (const bool credenciado : {true, false, true}) {
        AppController::ContaPortal conta;
        conta.idParceiro = 77;
        conta.pafNfceCredenciado = credenciado;
        app->setContaPortal(conta);
        EXPECT_EQ(contexto.pafNfceCredenciado(), credenciado);
    }
}

// A sync service bound to a registry row answers that row's entity, end point, description and
// page sizes;
// the engine is built with the root module and stays idle while the base is off.
TEST_F(AppBindingsTest, BoundSyncServicesMatchTheirRegistryRowsAndTheEngineStartsIdle) {
    Injector& injector = Modular::instance().injector();
    for (const AppSincServices::Linha& linha : AppSincServices::linhas()) {
        SCOPED_TRACE(linha.servico);
        ASSERT_TRUE(linha.criar);
        const std::shared_ptr<ISincService> service = linha.criar(injector);
        EXPECT_EQ(service->getNomeEntidade(), linha.nomeEntidade);
        EXPECT_EQ(service->endPoint(), linha.endPoint);
        EXPECT_EQ(service->getDescricaoEntidade(), linha.descricao);
        EXPECT_EQ(service->dadosPorRequisicao(), linha.porRequisicao);
        EXPECT_EQ(service->dadosPorRequisicaoBuscaInicial(), linha.porRequisicaoBuscaInicial);
        EXPECT_EQ(service, linha.criar(injector)) << "one service for the process";
    }
    EXPECT_FALSE(injector.get<SincronizacaoService>()->sincronizacaoAtiva());
}

// The feature services and the screens resolve an entity's sync service by its interface, the
// engine by its registry row: both reach one object, so a table or session the engine
// downloads is heard by the screens listening, and their writes use the same service.
TEST_F(AppBindingsTest, AnEntitysInterfaceAnswersTheEnginesOwnService) {
    Injector& injector = Modular::instance().injector();
    const auto mesmo = []<typename I>(std::shared_ptr<I> porInterface) {
        return [porInterface](const std::shared_ptr<ISincService>& doMotor) {
            return porInterface && dynamic_cast<I*>(doMotor.get()) == porInterface.get();
        };
    };
    const QMap<QString, std::function<bool(const std::shared_ptr<ISincService>&)>> porEntidade{
        {QStringLiteral("mesa_config"), mesmo(injector.get<IMesaConfigSincService>())},
        {QStringLiteral("comanda_config"), mesmo(injector.get<IComandaConfigSincService>())},
        {QStringLiteral("config_mesas_comandas"), mesmo(injector.get<IConfigMesasComandasSincService>())},
        {QStringLiteral("venda_atendimento"), mesmo(injector.get<IVendaAtendimentoSincService>())},
        {QStringLiteral("venda_item_transferencia"), mesmo(injector.get<IVendaItemTransferenciaSincService>())},
        {QStringLiteral("venda"), mesmo(injector.get<IVendaSincService>())},
        {QStringLiteral("fornecedor"), mesmo(injector.get<IFornecedorSincService>())},
        {QStringLiteral("balanco_estoque"), mesmo(injector.get<IBalancoEstoqueSincService>())},
        {QStringLiteral("entrada"), mesmo(injector.get<IEntradaSincService>())},
        {QStringLiteral("devolucao_fornecedor"), mesmo(injector.get<IDevolucaoFornecedorSincService>())},
        {QStringLiteral("nota_fiscal_compra"), mesmo(injector.get<INotaFiscalCompraSincService>())},
        {QStringLiteral("produto_fornecedor"), mesmo(injector.get<IProdutoFornecedorSincService>())},
        {QStringLiteral("cidade"), mesmo(injector.get<ICidadeSincService>())},
        {QStringLiteral("cliente"), mesmo(injector.get<IClienteSincService>())},
        {QStringLiteral("dados_empresa"), mesmo(injector.get<IDadosEmpresaSincService>())},
        {QStringLiteral("operador"), mesmo(injector.get<IOperadorSincService>())},
        {QStringLiteral("permissoes_operadores"), mesmo(injector.get<IPermissoesSincService>())},
        {QStringLiteral("entregador"), mesmo(injector.get<IEntregadorSincService>())},
        {QStringLiteral("config_ponto_impressao"), mesmo(injector.get<IPontoImpressaoConfigSincService>())},
        {QStringLiteral("config_balanca_etiquetadora"), mesmo(injector.get<IConfigBalancaEtiquetadoraSincService>())},
        {QStringLiteral("config_pesagem_automatica"), mesmo(injector.get<IPesagemAutomaticaConfigSincService>())},
        {QStringLiteral("pesagem_automatica_vinculacao"), mesmo(injector.get<IPesagemAutomaticaVinculacaoSincService>())},
        {QStringLiteral("busca_preco_config"), mesmo(injector.get<IBuscaPrecoConfigSincService>())},
        {QStringLiteral("busca_preco_vinculacao"), mesmo(injector.get<IBuscaPrecoVinculacaoSincService>())},
        {QStringLiteral("config_ordem_pagamento_pos"), mesmo(injector.get<IOrdemPagamentoConfigPosSincService>())},
    };
    int vistas = 0;
    for (const AppSincServices::Linha& linha : AppSincServices::linhas()) {
        if (!porEntidade.contains(linha.nomeEntidade)) continue;
        SCOPED_TRACE(linha.servico);
        ASSERT_TRUE(linha.criar);
        EXPECT_TRUE(porEntidade.value(linha.nomeEntidade)(linha.criar(injector)));
        ++vistas;
    }
    EXPECT_EQ(vistas, porEntidade.size());
}

// A downloaded record's fetch of what it refers to runs on the sync's thread, while the interface
// thread may be waiting for that cycle to end (closing or rebuilding the application): it never
// waits for the interface thread, and an entity without a service fails as its writes do.
TEST_F(AppBindingsTest, AFetchOnTheSyncsThreadNeverWaitsForTheInterfaceThread) {
    const BuscaReferencia buscar =
        AppSincServices::buscaPeloRegistro(Modular::instance().injector(), {QStringLiteral("entidade_sem_servico")});
    QString mensagem;
    // The interface thread waits for the worker without turning its event loop.
    std::thread ciclo([&] {
        mensagem = appExceptionMessage([&] { buscar(QStringLiteral("entidade_sem_servico"), QStringLiteral("e1"), QString()); });
    });
    ciclo.join();
    EXPECT_EQ(mensagem, QStringLiteral("A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
}

// The centralised-base service walks the engine's services (one list, the registry's) and its
// start and stop drive the engine's timer, unless a change of environment waits for a new
// activation.
TEST_F(AppBindingsTest, TheCentralisedBaseServiceStartsAndStopsTheEnginesCycleOverTheRegistrysServices) {
    Injector& injector = Modular::instance().injector();
    const std::shared_ptr<SincronizacaoService> engine = injector.get<SincronizacaoService>();
    const std::shared_ptr<BaseCentralizadaService> service = injector.get<BaseCentralizadaService>();
    SQFLiteHelper().getDb()->execute(QStringLiteral("UPDATE app_config SET migracao_serial_realizada = 1"));

    service->start_sync();
    EXPECT_TRUE(engine->sincronizacaoAtiva());
    service->stop_sync();
    EXPECT_FALSE(engine->sincronizacaoAtiva());

    BaseCentralizadaDto record = *service->get();
    record.ambienteAlteradoRequerReativacao = true;
    injector.get<AppController>()->atualizarInstanciaBaseCentralizada(service->saveOrUpdate(record));
    service->start_sync();
    EXPECT_FALSE(engine->sincronizacaoAtiva());
}

}  // namespace

namespace {

// The centralised base's double serves every entity the application synchronises, under the
// registry's end points and entity names, so that two installations of a try exchange them all.
TEST(AppSincRegistryTest, TheCentralisedBasesDoubleServesEveryEntityOfTheRegistry) {
    std::vector<std::pair<QString, QString>> registro;
    for (const AppSincServices::Linha& linha : AppSincServices::linhas()) registro.emplace_back(linha.endPoint, linha.nomeEntidade);
    EXPECT_EQ(FakeCentralizedBaseStore::endPointsDoAplicativo(), registro);
}

}  // namespace
