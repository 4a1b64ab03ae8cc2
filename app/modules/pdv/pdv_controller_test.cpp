/*
 * Drives a PdvController against a seeded product database, with scripted dialogs, a counted
 * screen pin and a clock that moves when told. The fixture builds the database rows first, then
 * the two service structs, then the controller, and a test that changes a service builds a
 * controller of its own afterwards. Tests change rows with SQL behind the controller's back and
 * check whether it reads them at load, at each use, after a stock notification or on a reload.
 * Reload tests hold the catalogue read or the whole worker pool, so the moments between asking,
 * reading and answering can be checked one by one. The objects that hold a read are locals of the
 * test, so those tests destroy the controller before returning.
 */
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include "app/app_controller.h"
#include "app/testdata/app_controller_fixture.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/administrativo/config_conta_digital/services/conta_digital_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/coleta_dados_stand_in.h"
#include "pkg_balanca_checkout/leitura_balanca.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/flow_testing.h"
#include "testing/stand_ins/balanca/balanca_serial_emulada.h"

namespace pdv_controller_test {

// The screen's dialogs as a test scripts them: each answers the next scripted value and
// records what it was asked.
class DialogosRoteirizados : public IPdvDialogos {
public:
    // Scripted answers, taken from the front, one per call. An empty list answers as if the
    // operator had cancelled, so a test that scripts nothing also proves that a step went ahead
    // without asking.
    QList<std::optional<double>> quantidades;
    QList<std::optional<double>> confirmacoes;
    QList<std::optional<double>> precos;
    QList<OpcaoFalhaBalanca> opcoesFalha;
    // Each dialog call appends its entry here before answering, so the list holds the order of the
    // calls, including those that were cancelled or failed.
    QStringList pedidos;
    // Messages of the controller's own check that turned down a typed quantity. They tell a
    // refused quantity from a cancelled one, since both come back to the controller as no value.
    QStringList recusas;

    QCoro::Task<std::optional<double>> informarQuantidade(
        std::shared_ptr<VendaItemStore>, std::function<std::optional<QString>(double)> verificar) override {
        // The answer goes through the check the controller passed in, as a typed quantity would. A
        // refused answer is used up and not asked again: the dialog ends with no value.
        pedidos << QStringLiteral("quantidade");
        const std::optional<double> resposta = quantidades.isEmpty() ? std::nullopt : quantidades.takeFirst();
        if (resposta)
            if (const auto recusa = verificar(*resposta)) {
                recusas << *recusa;
                co_return std::nullopt;
            }
        co_return resposta;
    }
    QCoro::Task<std::optional<double>> confirmarQuantidade(double quantidade) override {
        // Formatted without decimals, so 1500.0 is recorded as "confirmar 1500", the text the
        // tests count.
        pedidos << QStringLiteral("confirmar %1").arg(quantidade, 0, 'f', 0);
        co_return confirmacoes.isEmpty() ? std::nullopt : confirmacoes.takeFirst();
    }
    QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) override {
        pedidos << QStringLiteral("preco");
        const std::optional<double> preco = precos.isEmpty() ? std::nullopt : precos.takeFirst();
        // The price is written into the sale item as well as returned. On a cancel the item keeps
        // the price it had.
        if (preco) item->setValorUnitario(*preco);
        co_return preco;
    }
    QCoro::Task<double> pesando(std::function<QCoro::Task<double>()> leitura) override {
        // Recorded before the reading is awaited, so a reading that throws still counts as one
        // attempt. The exception passes through to the controller, which then decides whether to
        // show the failure dialog.
        pedidos << QStringLiteral("pesando");
        co_return co_await leitura();
    }
    QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString& mensagem) override {
        // The controller's message is kept whole after the prefix, so tests can compare the exact
        // text or just its start.
        pedidos << QStringLiteral("falha: ") + mensagem;
        co_return opcoesFalha.isEmpty() ? OpcaoFalhaBalanca::nenhuma : opcoesFalha.takeFirst();
    }
    // One entry per permission request: true grants it as the supervisor, false refuses it. A
    // request with no entry left is refused too.
    QList<bool> permissoes;
    QList<EnumTipoAutenticacao> tiposPermissao;
    QStringList textosPermissao;

    QCoro::Task<std::optional<OperadorDto>> solicitarPermissao(const QString& mensagem, const QString& textoPermissao,
                                                               EnumTipoAutenticacao tipo) override {
        pedidos << QStringLiteral("permissão: ") + mensagem;
        tiposPermissao << tipo;
        textosPermissao << textoPermissao;
        // The emptiness test has to come first, because takeFirst on an empty QList is not
        // allowed. The request was already recorded above, so a refusal can still be checked by
        // its message and type.
        if (permissoes.isEmpty() || !permissoes.takeFirst()) co_return std::nullopt;
        OperadorDto supervisor;
        supervisor.login = QStringLiteral("supervisor");
        co_return supervisor;
    }
    // Opens the register as the dialog's "ABRIR CAIXA" does.
    std::shared_ptr<IFechamentoCaixaService> caixas;
    QCoro::Task<> aberturaCaixa() override {
        pedidos << QStringLiteral("abertura");
        // Opens the register through the service and not through the controller, so the controller
        // finds out only if it looks again once the dialog has closed. The service pointer must be
        // set before this runs, which SetUp does.
        caixas->abrirCaixa(QStringLiteral("d1"), QDateTime(QDate(2026, 1, 2), QTime(9, 0)), 0);
        co_return;
    }
};

// The platform's screen pinning as a test sees it: it counts the requests and may fail.
class QuiosqueContado : public IModoQuiosqueService {
public:
    int fixacoes = 0;
    int liberacoes = 0;
    bool falhar = false;

    bool fixarTela() override {
        // Counted before the possible throw, so a failed attempt is still seen as an attempt.
        ++fixacoes;
        if (falhar) throw AppException(QStringLiteral("sem suporte"));
        return true;
    }
    void liberarTela() override { ++liberacoes; }
};

// A seeded catalogue on a real file, the company in São Paulo, this device "d1" and the
// clock standing at 2 January 2026 10:00.
class PdvControllerTest : public ProdutoDatabaseTest {
protected:
    // The steps depend on each other: the base class comes first because the rows need its
    // database, groups come before the products that refer to them, and the controller is built
    // last, once both service structs are filled.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        central.setIdDispositivo(QStringLiteral("d1"));
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador', serial_aplicativo = 'APP-1'");
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308}, {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        // The company points to the city inserted just before it by id_cidade. Without a company
        // row load refuses to start, which one of the tests relies on.
        VendaBancoFixture::inserir(*db(), "dados_empresa", {{"id_dados_empresa", "e1"}, {"cpf_cnpj", "12345678000195"}, {"id_cidade", "sp"}});
        grupo("bebidas", "Bebidas");
        grupo("acougue", "Açougue");
        produto("agua", "Água Mineral 500ml", "bebidas", 3.5, {"7890001"});
        // Barcode 555 belongs to this product and to "refri" below, which gives the tests an
        // ambiguous code. 7890002 belongs to this one alone.
        produto("suco", "Suco de Uva 1L", "bebidas", 9, {"7890002", "555"});
        // Two products with one barcode come only from the central base, whose rows the
        // validation triggers let through.
        setBaseCentralizada(true);
        produto("refri", "Refrigerante 500ml", "bebidas", 6, {"555"});
        setBaseCentralizada(std::nullopt);
        // The unit KG makes this the product whose quantity is asked or weighed instead of taken
        // from the next item's quantity.
        produto("picanha", "Picanha", "acougue", 80, {"7890003"}, "KG");
        // A price of zero stands for a product without a price, so adding it has to ask for one.
        produto("livre", "Produto sem preço", "acougue", 0, {"7890004"});
        // Scale code 123 is what the labels in the tests carry: a label starting with 2000123
        // means this product.
        db()->execute("UPDATE produto SET codigo_produto_balanca_etiquetadora = 123 WHERE id_produto = 'picanha'");
        db()->execute("UPDATE produto SET qtd_estoque = 10");  // a save never moves stock
        servicos.dialogos = dialogos;
        // The scripted opening dialog uses the same register service as the controller, so a
        // register opened in the dialog is one the controller can find.
        dialogos->caixas = servicos.fechamentoCaixaService;
        VendaService::Dependencias vendas;
        vendas.repository = std::make_shared<VendaRepositoryLocal>();
        adicionais.vendaService = std::make_shared<VendaService>(vendas);
        adicionais.configComprovantesService =
            std::make_shared<ConfigComprovantesService>(std::make_shared<ConfigComprovantesRepositoryLocal>());
        adicionais.configMesasComandasService = std::make_shared<ConfigMesasComandasService>();
        adicionais.rovixService = std::make_shared<RovixService>();
        adicionais.contaDigitalConfigService = std::make_shared<ContaDigitalConfigService>();
        adicionais.configAutoatendimentoService = std::make_shared<ConfigAutoatendimentoService>();
        // Shared with the tests, which read the counters and can make the pinning fail after the
        // controller exists.
        adicionais.modoQuiosqueService = quiosque;
        controller = std::make_unique<PdvController>(servicos, adicionais);
    }

    void TearDown() override {
        // The controller goes before the base class takes its part down, so it is not alive while
        // the things it works on are being removed.
        controller.reset();
        ProdutoDatabaseTest::TearDown();
    }

    void grupo(const QString& id, const QString& descricao) {
        VendaBancoFixture::inserir(*db(), "prod_grupo", {{"id_prod_grupo", id}, {"descricao", descricao},
                                                         {"data_hora_criado", "2026-01-01T00:00:00.000"}});
        // Each group gets one subgroup whose id is the group's id plus "-sub". produto() builds
        // the same id, so a product can be saved only into a group made here first.
        VendaBancoFixture::inserir(*db(), "prod_subgrupo", {{"id_prod_subgrupo", id + "-sub"}, {"id_prod_grupo", id},
                                                            {"descricao", descricao},
                                                            {"data_hora_criado", "2026-01-01T00:00:00.000"}});
    }

    void produto(const QString& id, const QString& descricao, const QString& idGrupo, double preco,
                 const QStringList& codigos, const QString& unidadeProduto = "UN") {
        ProdutoDto p = novoProduto(descricao);
        // Fixed ids replace the generated ones, so the SQL in the tests and carregado() can name a
        // product directly.
        p.base->id = id;
        p.prodUnidade = unidade(unidadeProduto);
        p.prodGrupo.base->id = idGrupo;
        p.prodSubgrupo.base->id = idGrupo + "-sub";
        p.precoVenda = preco;
        p.qtdEstoque = 10;
        for (const QString& codigo : codigos) {
            p.codigosBarras << ProdCodBarrasDto(codigo, id);
            p.codigosBarras.last().base = BaseDtoFields();
        }
        // Saved through the repository and not by plain SQL, so the product and its barcodes are
        // written the way the application writes them.
        repository.save(p);
    }

    // Opens the register with nothing in it at 08:00, two hours before the time the clock shows,
    // so the cash totals in the tests start from zero.
    void abrirCaixa() { controller->abrirCaixa("d1", QDateTime(QDate(2026, 1, 2), QTime(8, 0)), 0); }

    void escalaEtiquetadora(bool habilitada, int modo) {
        // Clears the old row first because the id 'b' is fixed and a second insert with it would
        // clash. This lets a test switch modes as often as it needs.
        db()->execute("DELETE FROM config_balanca_etiquetadora");
        // Three decimals for the weight: 01500 on a label reads as 1.500. Mode 0 takes the number
        // as a weight, mode 1 as a price in centavos from which the quantity is worked out.
        db()->execute("INSERT INTO config_balanca_etiquetadora (id_config_balanca_etiquetadora, casas_decimais, "
                      "habilitado_balanca_etiquetadora, modo_utilizacao, modelo_balanca_etiquetadora) VALUES ('b', 3, ?, ?, 0)",
                      {habilitada ? 1 : 0, modo});
    }

    template <typename T>
    std::string erro(QCoro::Task<T> tarefa) {
        try {
            // Runs the task to its end, so the caller can check the controller's state on the next
            // line. The task is moved because a coroutine task has one owner.
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            // Only AppException becomes text, as those carry the messages meant for the operator.
            // Any other exception leaves this helper and fails the test.
            return e.message().toStdString();
        }
        // A fixed text for success, so one string comparison covers both outcomes and a failure
        // prints the message that came unexpectedly.
        return "(nenhum erro)";
    }

    QStringList descricoes() const {
        QStringList d;
        // Kept in the controller's order and not sorted here, so comparing with a list also checks
        // the order on screen.
        for (const auto& p : controller->produtosFiltrados()) d << p->descricao;
        return d;
    }

    QList<double> quantidades() const {
        QList<double> q;
        // One entry per sale line, in the order added, so a product added twice shows up as two
        // quantities unless the controller merged the lines.
        for (const auto& item : controller->venda()->itens()) q << item->qtd();
        return q;
    }

    ProdutoPdv carregado(const QString& id) const {
        // Looks in the whole loaded catalogue and not in the filtered list, so the current search
        // or group does not hide a product. The pointer is to the record loaded now; after a
        // reload, call it again to get the new one.
        for (const auto& p : controller->produtos())
            if (p->id == id) return p;
        return nullptr;
    }

    void buscar(const QString& texto) {
        controller->setTextoPesquisa(texto);
        // The search runs after a delay measured by the clock. Advancing the manual clock by 300
        // makes it run at once, with no real waiting, so the filtered list can be checked right
        // after.
        relogio.advance(300);
    }

    // A fresh controller whose catalogue reloads read through `retida`, held until the test lets
    // them go, loaded for a sale at the counter with its catalogue shown; `aoPedirLeitura` runs
    // as each reload asks for its read.
    void carregarComLeituraRetida(ConsultaRetida& retida, std::function<void()> aoPedirLeitura = {}) {
        retida.reter = true;
        // The lambda holds a reference to `retida`, which is a local of the test. The controller
        // must therefore be reset before the test returns, since the fixture would otherwise
        // destroy it after `retida` is gone.
        servicos.lerCatalogo = [&retida, aoPedirLeitura](std::function<void()> leitura) {
            if (aoPedirLeitura) aoPedirLeitura();
            return retida.executor()(std::move(leitura));
        };
        // Rebuilt because the controller made in SetUp was given the services before the read was
        // replaced.
        controller = std::make_unique<PdvController>(servicos, adicionais);
        controller->load(EnumTipoVenda::negociacao);
        // This first load reads on the calling thread and does not go through the held read. If it
        // did, the catalogue would still be empty when the test begins.
        controller->filtrarProdutos();
    }

    // Stands still unless advanced, so a time the controller stores can be compared for equality
    // with now().
    ManualClock relogio{QDateTime(QDate(2026, 1, 2), QTime(10, 0))};
    AppController app;
    std::shared_ptr<DialogosRoteirizados> dialogos = std::make_shared<DialogosRoteirizados>();
    std::shared_ptr<QuiosqueContado> quiosque = std::make_shared<QuiosqueContado>();
    std::shared_ptr<DadosEmpresaRepositoryLocal> empresas = std::make_shared<DadosEmpresaRepositoryLocal>();
    // The deposit and withdrawal repositories are named members because the register's closing
    // service below needs the same ones as the services that record the operations.
    std::shared_ptr<SangriaRepositoryLocal> sangrias = std::make_shared<SangriaRepositoryLocal>();
    std::shared_ptr<SuprimentoRepositoryLocal> suprimentos = std::make_shared<SuprimentoRepositoryLocal>();
    // Members are initialised in the order they are declared, so this struct has to stay below the
    // repositories and the application controller it uses.
    PdvController::Servicos servicos{
        std::make_shared<DadosEmpresaService>(empresas),
        std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr),
        std::make_shared<SuprimentoService>(suprimentos),
        std::make_shared<SangriaService>(sangrias),
        std::make_shared<FechamentoCaixaService>(std::make_shared<FechamentoCaixaRepositoryLocal>(),
                                                 FechamentoCaixaService::Fontes{suprimentos, sangrias,
                                                                                std::make_shared<VendaRepositoryLocal>()}),
        &app,
        std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>()),
        std::make_shared<BalancaCheckoutConfigService>(std::make_shared<BalancaCheckoutConfigRepositoryLocal>()),
        std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(), empresas,
                                           std::make_shared<AppConfigDefaultUfRepositoryLocal>()),
        std::make_shared<ConfigBalancaEtiquetadoraService>(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>()),
        std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()),
        nullptr,
        {}};
    // Starts empty and is filled in SetUp. Several tests build a controller from the first struct
    // alone, which checks that loading and selling work without these services.
    PdvController::ServicosAdicionais adicionais;
    std::unique_ptr<PdvController> controller;
};

TEST_F(PdvControllerTest, LoadPreparesANewSaleOfEachKind) {
    // The same customer is handed to all four kinds of sale, though only the delivery keeps it.
    // The others are expected to leave it out.
    auto cliente = std::make_shared<VendaClienteStore>("c1", "", "", "", "Maria", "", nullptr, "", "");
    struct Caso {
        EnumTipoVenda tipo;
        bool delivery;
        bool inicioAutoatendimento;
    };
    for (const Caso& caso : {Caso{EnumTipoVenda::negociacao, false, false}, Caso{EnumTipoVenda::delivery, true, false},
                             Caso{EnumTipoVenda::atendimento, false, false},
                             Caso{EnumTipoVenda::autoatendimento, true, true}}) {
        PdvController c(servicos);
        // A controller counts as loading from its construction until the first load ends, so a
        // screen can show it as busy before load is called.
        EXPECT_TRUE(c.isLoading());
        c.load(caso.tipo, nullptr, cliente);
        EXPECT_FALSE(c.isLoading());
        EXPECT_EQ(c.venda()->tipoVenda(), caso.tipo);
        EXPECT_EQ(bool(c.venda()->delivery()), caso.delivery);
        EXPECT_EQ(c.inicioAutoatendimento(), caso.inicioAutoatendimento);
        EXPECT_EQ(c.venda()->cliente() == cliente, caso.tipo == EnumTipoVenda::delivery);
        EXPECT_EQ(c.quantidadeItemAInserir(), 1);
        EXPECT_FALSE(c.temCaixaAberto());
        // The closed register is announced at the counter and in the kiosk. A delivery or a table
        // order loads without that notice even though the register is closed here too.
        EXPECT_EQ(c.visibleCaixaFechadoNegociacao(),
                  caso.tipo == EnumTipoVenda::negociacao || caso.tipo == EnumTipoVenda::autoatendimento);
    }
    // The kiosk was the last case, and its controller has been destroyed by now. The flag lives in
    // the shared application controller and stays on until someone leaves the kiosk.
    EXPECT_TRUE(app.autoatendimentoAtivo());

    PdvController c(servicos);
    c.load(EnumTipoVenda::delivery);
    ASSERT_TRUE(c.venda()->delivery());
    EXPECT_EQ(c.venda()->delivery()->status(), EnumDeliveryPedidoStatus::aberto);
    // Exact equality works because the manual clock has not moved since the load.
    EXPECT_EQ(c.venda()->delivery()->statusDataHora(), relogio.now());
}

TEST_F(PdvControllerTest, LoadRefusesAFinishedSaleAndAStoreWithoutCompanyData) {
    auto finalizada = std::make_shared<VendaStore>();
    finalizada->setDataHoraFinalizada(relogio.now());
    // Kept to check that a refused load leaves the previous sale where it was, instead of putting
    // in half of the new one.
    const auto anterior = controller->venda();
    EXPECT_THROW(controller->load(EnumTipoVenda::negociacao, finalizada), AppException);
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->venda(), anterior);
    // The call is repeated just to read the message. No FAIL is needed in this block, because the
    // expectation above has already shown that this load throws.
    try {
        controller->load(EnumTipoVenda::negociacao, finalizada);
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Não é possível editar uma venda já finalizada.");
    }

    db()->execute("DELETE FROM dados_empresa");
    try {
        controller->load(EnumTipoVenda::negociacao);
        // Reached when load did not throw. Without it a load that succeeds would pass the test
        // unnoticed.
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), "Os dados da empresa não foram cadastrados.");
    }
    // The loading flag has to drop on the failing path as well, or the screen would stay busy
    // after the error is shown.
    EXPECT_FALSE(controller->isLoading());
}

TEST_F(PdvControllerTest, LoadReadsTheSettingsAndTheCustomersSales) {
    // Without any settings row the defaults stand.
    controller->load(EnumTipoVenda::atendimento);
    EXPECT_FALSE(controller->configMesasComandas());
    EXPECT_FALSE(controller->contaDigitalConfig());
    EXPECT_FALSE(controller->rovix().rovixHabilitado);
    EXPECT_TRUE(controller->configComprovantes().habilitadoSangria);
    EXPECT_FALSE(controller->visibleFinalizarAtendimentos());

    // The rows are written after the first load, so the values expected further down can come only
    // from reading the settings again.
    VendaBancoFixture::inserir(*db(), "config_rovix", {{"id_config_rovix", "r"}, {"rovix_habilitado", 1}});
    VendaBancoFixture::inserir(*db(), "config_conta_digital",
                               {{"id_config_conta_digital", "cd"}, {"habilitado", 1}, {"token", "tk"}, {"habilitado_pix_pdv", 1}});
    db()->execute("UPDATE config_comprovantes SET habilitado_sangria = 0");
    VendaBancoFixture::inserir(*db(), "cliente", {{"id_cliente", "c1"}, {"nome", "Maria"}});
    // Two finished sales and, below them, one without a finishing time. The customer's count must
    // come out as 2 and not 3.
    for (const char* id : {"v1", "v2"})
        VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", id}, {"id_cliente", "c1"}, {"valor_total_liquido", 10},
                                                    {"data_hora_finalizada", "2026-01-01T10:00:00.000"}});
    VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "aberta"}, {"id_cliente", "c1"}, {"valor_total_liquido", 10}});
    struct Caso {
        const char* quando;
        std::optional<int> habilitado;  // none: no settings row
        int tipoAtendimento;
        bool finalizacaoAtendimentos;
        bool visivel;
    };
    // The button for closing orders shows when the feature is on, service goes by comandas (type
    // 1) and the sale is not itself closing comandas. Each of the other rows breaks one of these
    // conditions.
    for (const Caso& caso : {Caso{"por comandas", 1, 1, false, true}, Caso{"por mesas", 1, 0, false, false},
                             Caso{"desligado", 0, 1, false, false}, Caso{"fechando comandas", 1, 1, true, false},
                             Caso{"sem configuração", std::nullopt, 1, false, false}}) {
        SCOPED_TRACE(caso.quando);
        // The row of the case before is removed because the id is the same, and because the last
        // case needs the table to be empty.
        db()->execute("DELETE FROM config_mesas_comandas");
        if (caso.habilitado)
            VendaBancoFixture::inserir(*db(), "config_mesas_comandas", {{"id_config_mesas_comandas", "m"},
                                                                        {"habilitado", *caso.habilitado},
                                                                        {"tipo_atendimento", caso.tipoAtendimento}});
        PdvController c(servicos, adicionais);
        c.load(EnumTipoVenda::atendimento);
        // Set after the load, so the answer must be worked out when it is asked for and not stored
        // while loading.
        c.venda()->finalizacaoAtendimentos = caso.finalizacaoAtendimentos;
        EXPECT_EQ(c.visibleFinalizarAtendimentos(), caso.visivel);
        EXPECT_EQ(bool(c.configMesasComandas()), bool(caso.habilitado));
        // Disposing drops the table settings, so the value that was there two lines above must be
        // gone.
        c.dispose();
        EXPECT_FALSE(c.configMesasComandas());
    }
    // The controller that loaded with defaults at the start loads again: each load has to replace
    // the settings read by the one before.
    controller->load(EnumTipoVenda::atendimento);
    EXPECT_TRUE(controller->rovix().rovixHabilitado);
    ASSERT_TRUE(controller->contaDigitalConfig());
    EXPECT_TRUE(controller->contaDigitalConfig()->habilitadoPixPdv);
    EXPECT_FALSE(controller->configComprovantes().habilitadoSangria);

    // Only finished sales of value count; a customer without an id is not looked up.
    controller->load(EnumTipoVenda::delivery, nullptr,
                     std::make_shared<VendaClienteStore>("c1", "", "", "", "Maria", "", nullptr, "", ""));
    EXPECT_EQ(controller->qtdVendasCliente(), 2);
    controller->load(EnumTipoVenda::delivery, nullptr,
                     std::make_shared<VendaClienteStore>("", "", "", "", "Avulso", "", nullptr, "", ""));
    // The load just before left a count of 2 on this same controller, so this also checks that an
    // old customer's count does not stay behind.
    EXPECT_FALSE(controller->qtdVendasCliente());
}

TEST_F(PdvControllerTest, TheKioskPinsItsScreenOnlyWhenAskedAndRunsWhenPinningFails) {
    // With no kiosk settings row the screen is not pinned, so pinning is something the store has
    // to turn on.
    PdvController(servicos, adicionais).load(EnumTipoVenda::autoatendimento);
    EXPECT_EQ(quiosque->fixacoes, 0);

    VendaBancoFixture::inserir(*db(), "config_autoatendimento",
                               {{"id_config_autoatendimento", "k"}, {"fixar_tela_automaticamente", 1}});
    // The setting is on now, but a sale at the counter must not pin the screen: both the setting
    // and the kiosk are needed.
    PdvController(servicos, adicionais).load(EnumTipoVenda::negociacao);
    EXPECT_EQ(quiosque->fixacoes, 0);
    PdvController quiosqueFixado(servicos, adicionais);
    quiosqueFixado.load(EnumTipoVenda::autoatendimento);
    EXPECT_EQ(quiosque->fixacoes, 1);
    EXPECT_TRUE(quiosqueFixado.configAutoatendimento().fixarTelaAutomaticamente);

    // From here the pin request throws. It is counted before that, so the total still rises to 2,
    // and load must go on to the start screen as if nothing had happened.
    quiosque->falhar = true;
    PdvController semFixar(servicos, adicionais);
    EXPECT_NO_THROW(semFixar.load(EnumTipoVenda::autoatendimento));
    EXPECT_EQ(quiosque->fixacoes, 2);
    EXPECT_FALSE(semFixar.isLoading());
    EXPECT_TRUE(semFixar.inicioAutoatendimento());
}

TEST_F(PdvControllerTest, LeavingTheKioskReleasesTheScreenAndLogsInOnlyAnotherOperatorWhoIsNoSupervisor) {
    VendaBancoFixture::inserir(*db(), "config_autoatendimento",
                               {{"id_config_autoatendimento", "k"}, {"fixar_tela_automaticamente", 1}});
    // Created before anyone logs in, so a usage report sent too early would be caught and would
    // break the count at the end.
    ColetaDadosStandIn uso;
    OperadorDto caixa;
    caixa.base = BaseDtoFields();
    caixa.login = QStringLiteral("ana");
    caixa.funcao = EnumFuncaoOperador::caixa;
    OperadorDto supervisor = caixa;
    supervisor.login = QStringLiteral("sup");
    supervisor.funcao = EnumFuncaoOperador::supervisor;
    app.setOperador(caixa);
    // First the operator who is already logged in, then a supervisor. Both may end the kiosk, and
    // in both cases the person logged in stays the same.
    for (const OperadorDto& autorizou : {caixa, supervisor}) {
        SCOPED_TRACE(autorizou.login.toStdString());
        PdvController c(servicos, adicionais);
        c.load(EnumTipoVenda::autoatendimento);
        EXPECT_TRUE(app.autoatendimentoAtivo());
        QSignalSpy volta(&c, &PdvController::voltarAoDashboard);
        // The counter goes on across the two passes, so each one compares with the value it
        // started from.
        const int liberacoes = quiosque->liberacoes;
        c.sairAutoatendimento(autorizou);
        EXPECT_EQ(quiosque->liberacoes, liberacoes + 1);
        EXPECT_FALSE(app.autoatendimentoAtivo());
        EXPECT_EQ(app.operador()->login, "ana");
        EXPECT_EQ(volta.count(), 1);
    }

    // Another cashier authorises: the device is theirs now, remembered without a password.
    db()->execute("INSERT INTO base_centralizada (id_base_centralizada, id_dispositivo) VALUES ('bc', 'd1')");
    // Clears the stored operator and plants a remembered password, so the test can see that the
    // change of operator writes the first and wipes the second.
    db()->execute("UPDATE app_config SET id_operador = NULL, senha_operador_logado = 'lembrada'");
    // A second application controller, built with the local services, because this part checks
    // what the login stores in the database.
    AppController instalacao(localAppControllerServices());
    instalacao.setOperador(caixa);
    OperadorDto outro = caixa;
    // New base fields give the second cashier an id of her own. Without them she would carry the
    // id copied from the first one and the stored id would prove nothing.
    outro.base = BaseDtoFields();
    outro.login = QStringLiteral("bia");
    PdvController::Servicos s = servicos;
    // Only this copy of the services points to the second application controller. The fixture's
    // own struct keeps the first.
    s.appController = &instalacao;
    PdvController c(s, adicionais);
    c.load(EnumTipoVenda::autoatendimento);
    ASSERT_TRUE(instalacao.autoatendimentoAtivo());
    QSignalSpy volta(&c, &PdvController::voltarAoDashboard);
    c.sairAutoatendimento(outro);
    EXPECT_FALSE(instalacao.autoatendimentoAtivo());
    EXPECT_EQ(instalacao.operador()->login, QStringLiteral("bia"));
    EXPECT_EQ(volta.count(), 1);
    const QVariantMap config = db()->rawQuery("SELECT id_operador, senha_operador_logado FROM app_config").first();
    EXPECT_EQ(config.value("id_operador").toString(), outro.base->id);
    EXPECT_TRUE(config.value("senha_operador_logado").isNull());

    // Only the device taken back by another cashier is a login the maker counts, in their name.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !uso.usageRequestsTo(QStringLiteral("Main/Inserir")).isEmpty(); }));
    // Lets anything still under way arrive before counting. Checking straight after the first
    // report could miss a second one that should not exist.
    ScreenTest::settle();
    const QList<LoopbackRequest> relatados = uso.usageRequestsTo(QStringLiteral("Main/Inserir"));
    ASSERT_EQ(relatados.size(), 1);
    const nlohmann::ordered_json corpo = nlohmann::ordered_json::parse(relatados.first().body.toStdString());
    EXPECT_EQ(corpo.at("evento"), "Login");
    EXPECT_EQ(corpo.at("detalhe").at("usuario"), "bia");
}

TEST_F(PdvControllerTest, TheServerIsOfflineOnlyWhileTheCentralBaseIsActive) {
    struct Caso {
        bool ativada;
        const char* mensagem;
        int falhas;
        bool offline;
    };
    // With the central base active, an error message or two failures in a row mean offline. A
    // message of blanks with a single failure does not, and with the central base off even five
    // failures and a message are ignored.
    for (const Caso& caso : {Caso{false, "sem conexão", 5, false}, Caso{true, "", 0, false}, Caso{true, "  ", 1, false},
                             Caso{true, "sem conexão", 0, true}, Caso{true, "", 2, true}}) {
        SCOPED_TRACE(std::string(caso.mensagem) + " / " + std::to_string(caso.falhas));
        app.baseCentralizada().setAtivada(caso.ativada);
        app.baseCentralizada().setMensagemErro(QString::fromUtf8(caso.mensagem));
        app.sincInfo().setQtdFalhasConexaoServidorLocal(caso.falhas);
        EXPECT_EQ(controller->servidorOffline(), caso.offline);
    }
    app.baseCentralizada().setAtivada(false);
}

TEST_F(PdvControllerTest, GroupsAndAccentFreeWordSearch) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    QStringList grupos;
    for (const auto& g : controller->grupos()) grupos << g.descricao;
    EXPECT_EQ(grupos, (QStringList{"Todos", "Açougue", "Bebidas"}));
    EXPECT_EQ(controller->grupoSelecionado()->descricao, "Todos");
    // The order ignores accents: "Água" comes first, while sorting by plain character codes would
    // put it after "Suco".
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml", "Picanha", "Produto sem preço", "Refrigerante 500ml",
                                         "Suco de Uva 1L"}));

    struct Caso {
        QString texto;
        QStringList achados;
    };
    // The words may come in any order, and accents, case and repeated spaces make no difference,
    // but each word has to be found: "agua 500" leaves out the soft drink, which matches just the
    // 500.
    for (const Caso& caso : {Caso{"agua 500", {"Água Mineral 500ml"}}, Caso{"500  ÁGUA", {"Água Mineral 500ml"}},
                             Caso{"500", {"Água Mineral 500ml", "Refrigerante 500ml"}},
                             Caso{"7890003", {"Picanha"}},                 // a barcode, whatever the group
                             Caso{"555", {}},                              // a shared barcode: words only
                             Caso{"uva suco", {"Suco de Uva 1L"}}, Caso{"cafe", {}}}) {
        SCOPED_TRACE(caso.texto.toStdString());
        buscar(caso.texto);
        EXPECT_EQ(descricoes(), caso.achados);
    }
    buscar("Açaí");
    // The stored text has lost its accents but kept its capital letter, so removing accents and
    // ignoring case are separate steps.
    EXPECT_EQ(controller->ultimoTextoPesquisado(), "Acai");

    buscar("");
    controller->selecionarGrupo(controller->grupos()[2]);
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml", "Refrigerante 500ml", "Suco de Uva 1L"}));
    // The barcode belongs to a product of another group while "Bebidas" is selected. A barcode
    // search looks past the group, which a search by words does not.
    buscar("7890003");
    EXPECT_EQ(descricoes(), (QStringList{"Picanha"}));

    // The selection survives a reload while a group of that description exists.
    buscar("");
    controller->filtrarProdutos(true);
    EXPECT_EQ(controller->grupoSelecionado()->descricao, "Bebidas");
    db()->execute("UPDATE prod_grupo SET descricao = 'Bebidas frias' WHERE id_prod_grupo = 'bebidas'");
    controller->filtrarProdutos(true);
    EXPECT_EQ(controller->grupoSelecionado()->descricao, "Todos");
}

TEST_F(PdvControllerTest, EnterAddsTheOneProductFoundOrSaysWhy) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    // The clock is not advanced here, so the delayed search has not run. Enter has to work from
    // the text as typed, since an operator or a scanner sends it at once.
    controller->setTextoPesquisa("agua");
    EXPECT_EQ(erro(controller->enterPressed()), "Não é possível realizar esta operação com o caixa fechado.");
    // The text typed before the refusal is still in the field, so opening the register and
    // pressing Enter again is enough to add the product.
    abrirCaixa();
    EXPECT_EQ(erro(controller->enterPressed()), "(nenhum erro)");
    EXPECT_EQ(quantidades(), (QList<double>{1}));
    EXPECT_EQ(controller->textoPesquisa(), "");

    // Two products contain "500ml". Enter never picks one of them by itself: it asks the operator
    // to choose.
    controller->setTextoPesquisa("500ml");
    EXPECT_EQ(erro(controller->enterPressed()), "Mais de um produto encontrado.\nSelecione qual deseja inserir.");
    controller->setTextoPesquisa("cafe");
    EXPECT_EQ(erro(controller->enterPressed()), "Nenhum produto encontrado.");
    controller->setTextoPesquisa("7890002");
    EXPECT_EQ(erro(controller->enterPressed()), "(nenhum erro)");
    // Unlike the word searches, a shared barcode gives its own message and clears the field, so
    // the next scan does not add itself to the old code.
    controller->setTextoPesquisa("555");
    EXPECT_EQ(erro(controller->enterPressed()), "Mais de um produto foi encontrado com o mesmo código de barras: '555'");
    EXPECT_EQ(controller->textoPesquisa(), "");
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("200012300000")),  // 12 characters: a plain barcode
              "Nenhum produto encontrado com o código de barras: '200012300000'");
    // The two successful Enters gave one line each and none of the refused ones left anything in
    // the sale.
    EXPECT_EQ(controller->venda()->itens().size(), 2);
}

TEST_F(PdvControllerTest, QuantitiesForTheNextItemAndForUnitsWithDecimals) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    abrirCaixa();
    // No confirmation is scripted, and an unscripted one would answer as a cancel. That the
    // quantity becomes 3 shows a small number is taken without asking.
    ScreenTest::await(controller->informarQuantidadeComAtalho("3"));
    EXPECT_EQ(controller->quantidadeItemAInserir(), 3);
    ScreenTest::await(controller->adicionarProduto(carregado("agua")));
    ScreenTest::await(controller->adicionarProduto(carregado("agua")));
    // The quantity is for one item: the first addition uses the 3 and sets it back to 1. The same
    // product added twice makes two lines and is not merged.
    EXPECT_EQ(quantidades(), (QList<double>{3, 1}));

    // A unit with decimals asks the quantity; the chip waits for a product that is added.
    ScreenTest::await(controller->informarQuantidadeComAtalho("3"));
    ScreenTest::await(controller->adicionarProduto(carregado("picanha")));
    // The dialog had no answer, so nothing was added and the 3 was not used up. It goes back to 1
    // below, once the product has been added, although the line takes the typed 0.75.
    EXPECT_EQ(controller->quantidadeItemAInserir(), 3);
    dialogos->quantidades = {0.75};
    ScreenTest::await(controller->adicionarProduto(carregado("picanha")));
    EXPECT_EQ(quantidades(), (QList<double>{3, 1, 0.75}));
    EXPECT_EQ(controller->quantidadeItemAInserir(), 1);

    // The first 1500 is turned down and leaves the quantity at 1, the second is confirmed. Both
    // were asked, which the count of two shows.
    dialogos->confirmacoes = {std::nullopt, 1500};
    ScreenTest::await(controller->informarQuantidadeComAtalho("1500"));
    EXPECT_EQ(controller->quantidadeItemAInserir(), 1);
    ScreenTest::await(controller->informarQuantidadeComAtalho("1500"));
    EXPECT_EQ(controller->quantidadeItemAInserir(), 1500);
    EXPECT_EQ(dialogos->pedidos.count("confirmar 1500"), 2);
    EXPECT_EQ(erro(controller->informarQuantidadeComAtalho("0")), "Quantidade deve ser maior que zero.");
    // One more than the largest whole number allowed. The limit is refused outright, without a
    // confirmation, while 9999999999 below passes once it is confirmed.
    EXPECT_EQ(erro(controller->informarQuantidadeComAtalho("10000000000")), "O valor máximo é 9.999.999.999,99");
    dialogos->confirmacoes = {9999999999};
    ScreenTest::await(controller->informarQuantidadeComAtalho("9999999999"));
    // The literal needs LL and the quantity a 64-bit type, as this number is beyond the range of a
    // 32-bit integer.
    EXPECT_EQ(controller->quantidadeItemAInserir(), 9999999999LL);

    // A line worth less than a centavo is refused by the quantity dialog's check.
    auto centavo = std::make_shared<ProdutoPdvDto>(*carregado("picanha"));
    // Changed on a copy, because the loaded record is shared with the catalogue. At 0.01 each, a
    // quantity of 0.4 is worth 0.004, less than the smallest coin.
    centavo->precoVenda = 0.01;
    dialogos->quantidades = {0.4};
    ScreenTest::await(controller->adicionarProduto(centavo));
    EXPECT_EQ(dialogos->recusas, (QStringList{"Quantidade muito baixa.\nValor em reais deve ser maior ou igual a 1 centavo."}));
    // Still the three lines from before: the refused quantity must not leave an empty line behind.
    EXPECT_EQ(controller->venda()->itens().size(), 3);
}

TEST_F(PdvControllerTest, APriceIsAskedForAProductWithoutOne) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    abrirCaixa();
    // No price is scripted, so the dialog is cancelled and the product must stay out of the sale.
    ScreenTest::await(controller->adicionarProduto(carregado("livre")));
    EXPECT_TRUE(controller->venda()->itens().isEmpty());
    dialogos->precos = {12.5};
    ScreenTest::await(controller->adicionarProduto(carregado("livre")));
    ASSERT_EQ(controller->venda()->itens().size(), 1);
    EXPECT_DOUBLE_EQ(controller->venda()->itens().first()->valorUnitario(), 12.5);

    PdvController quiosque(servicos);
    quiosque.load(EnumTipoVenda::autoatendimento);
    quiosque.filtrarProdutos();
    // The mark for the kiosk is set after the first read, so passing true below is needed for the
    // controller to read the catalogue again and see it.
    db()->execute("UPDATE produto SET exibido_no_autoatendimento = 1");
    quiosque.filtrarProdutos(true);
    ProdutoPdv livre;
    for (const auto& p : quiosque.produtos())
        if (p->id == "livre") livre = p;
    // Stops here if the product was not loaded, since adding a null product would say nothing
    // about the price.
    ASSERT_TRUE(livre);
    // Nobody at a kiosk may type a price, so the same product that opens a dialog at the counter
    // is an error here.
    EXPECT_EQ(erro(quiosque.adicionarProduto(livre)), "Produto com preço não cadastrado.");
}

TEST_F(PdvControllerTest, LabelScaleBarcodesInBothModes) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    abrirCaixa();
    // Gives the product without a price a registered barcode equal to a scale label. The scan must
    // still be read as a label: it reports that the scale is off instead of finding this product.
    db()->execute("UPDATE prod_cod_barras SET codigo_barra = '2000123015009' WHERE codigo_barra = '7890004'");
    controller->filtrarProdutos(true);
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000123015009")),
              "Balança etiquetadora não habilitada nas configurações.");

    escalaEtiquetadora(true, 0);
    // The label reads as scale code 123, then 01500, then a last digit that is not part of the
    // number. In weight mode that is 1.500 kg.
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000123015009")), "(nenhum erro)");
    escalaEtiquetadora(true, 1);
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000123120009")), "(nenhum erro)");  // R$ 120,00 of R$ 80,00/kg
    // Both scans give 1.5 by different ways: the first from the weight, the second from 120.00
    // divided by the price of 80.00.
    EXPECT_EQ(quantidades(), (QList<double>{1.5, 1.5}));

    // The label the settings screen illustrates: 1,604 kg of the product of scale code 100.
    db()->execute("UPDATE produto SET codigo_produto_balanca_etiquetadora = 100 WHERE id_produto = 'suco'");
    // The scale code was changed in the database, and labels are looked up in the loaded
    // catalogue, so it must be read again first.
    controller->filtrarProdutos(true);
    escalaEtiquetadora(true, 0);
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000100016046")), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->itens().last()->idProduto, "suco");
    // The product is sold by unit, yet it takes the 1.604 from the label without asking: a label
    // decides the quantity by itself.
    EXPECT_EQ(quantidades(), (QList<double>{1.5, 1.5, 1.604}));
    // Value mode stays on for the rest of the test, including the refused labels and the product
    // without a price.
    escalaEtiquetadora(true, 1);

    struct Caso {
        QString codigo;
        std::string mensagem;
    };
    // One label per step that can go wrong: code zero, a code no product has, a letter among the
    // five digits of the number, and a number of zero, which gives a quantity of 0 / 80.00 = 0.
    for (const Caso& caso : {Caso{"2000000015009", "O código do produto da balança etiquetadora não pode ser zero."},
                             Caso{"2000999015009", "Produto não encontrado com o código de barras: '2000999015009'"},
                             Caso{"20001230A5009", "Falha ao converter o valor do peso/valor: '0A500' não é um número válido."},
                             Caso{"2000123000009", "Quantidade deve ser maior que zero."}}) {
        EXPECT_EQ(erro(controller->adicionarItemCodigoBarras(caso.codigo)), caso.mensagem);
    }

    // Mode Valor on a product without price: each label asks, and the typed price is its line's
    // alone, never written into the loaded product.
    db()->execute("UPDATE produto SET codigo_produto_balanca_etiquetadora = 77 WHERE id_produto = 'livre'");
    controller->filtrarProdutos(true);
    // No price is scripted yet. Without one the value cannot be turned into a quantity, so the
    // cancel ends in an error and not in a silent return.
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000077010009")), "Preço do produto deve ser informado.");
    // Two prices for two scans of the same product: 15.00 / 10 gives 1.5 and 5.00 / 5 gives 1.
    dialogos->precos = {10, 5};
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000077015009")), "(nenhum erro)");
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("2000077005009")), "(nenhum erro)");
    EXPECT_EQ(quantidades(), (QList<double>{1.5, 1.5, 1.604, 1.5, 1}));
    // The refused scan and the two accepted ones. Had the first price been kept on the product,
    // the last scan would not have asked.
    EXPECT_EQ(dialogos->pedidos.count("preco"), 3);
    ASSERT_TRUE(carregado("livre"));
    EXPECT_EQ(carregado("livre")->precoVenda, 0);
    const VendaItemStores itens = controller->venda()->itens();
    EXPECT_EQ(itens.at(3)->valorUnitario(), 10);
    EXPECT_EQ(itens.at(4)->valorUnitario(), 5);
}

TEST_F(PdvControllerTest, StockNotificationsPatchTheLoadedProducts) {
    db()->execute("UPDATE app_config SET apenas_produtos_com_estoque = 1");
    controller->load(EnumTipoVenda::negociacao);
    ASSERT_TRUE(controller->apenasProdutosComEstoque());
    controller->filtrarProdutos();
    EXPECT_EQ(controller->produtosFiltrados().size(), 5);
    db()->execute("UPDATE produto SET qtd_estoque = 0 WHERE id_produto IN ('agua', 'suco')");
    db()->execute("UPDATE produto SET qtd_estoque = 2.5 WHERE id_produto = 'picanha'");
    // Products that ran out leave the list and changed quantities are updated during this call, so
    // the expectations follow without any waiting.
    app.notificarAlteracaoEstoque();
    EXPECT_EQ(descricoes(), (QStringList{"Picanha", "Produto sem preço", "Refrigerante 500ml"}));
    ASSERT_TRUE(carregado("picanha"));
    EXPECT_EQ(carregado("picanha")->qtdEstoque, 2.5);

    // This product had left the loaded list, so there is no record to update. It must be read from
    // the database again, which happens on a worker, hence the wait.
    db()->execute("UPDATE produto SET qtd_estoque = 4 WHERE id_produto = 'agua'");
    app.notificarAlteracaoEstoque();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_TRUE(descricoes().contains("Água Mineral 500ml"));

    PdvController semEstoque(servicos);
    // Neither filtering by stock nor showing it, so this controller has no use for the quantities.
    db()->execute("UPDATE app_config SET apenas_produtos_com_estoque = 0, exibir_estoque = 0");
    semEstoque.load(EnumTipoVenda::negociacao);
    semEstoque.filtrarProdutos();
    db()->execute("UPDATE produto SET qtd_estoque = 99");
    app.notificarAlteracaoEstoque();
    // The notification reaches this controller as well, and the old quantities show that it did
    // not read the stock again.
    for (const auto& p : semEstoque.produtos()) EXPECT_NE(p->qtdEstoque, 99);
}

// A chosen group shows its products of the catalogue in place: after a stock change takes some
// out, and after one that brings a product back through the worker's reload; "Todos" shows all.
TEST_F(PdvControllerTest, AChosenGroupShowsItsProductsOfTheCatalogueInPlace) {
    db()->execute("UPDATE app_config SET apenas_produtos_com_estoque = 1");
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    const auto bebidas = std::find_if(controller->grupos().cbegin(), controller->grupos().cend(),
                                      [](const ProdGrupoDto& g) { return g.descricao == "Bebidas"; });
    // The iterator is used just below, so the test has to stop here if the group is missing.
    ASSERT_NE(bebidas, controller->grupos().cend());
    controller->selecionarGrupo(*bebidas);
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml", "Refrigerante 500ml", "Suco de Uva 1L"}));

    db()->execute("UPDATE produto SET qtd_estoque = 0 WHERE id_produto IN ('agua', 'suco')");
    app.notificarAlteracaoEstoque();
    // Checked without waiting: the stock change must filter by the chosen group again by itself,
    // not fall back to the whole catalogue.
    EXPECT_EQ(descricoes(), QStringList{"Refrigerante 500ml"});

    db()->execute("UPDATE produto SET qtd_estoque = 4 WHERE id_produto = 'agua'");
    app.notificarAlteracaoEstoque();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(controller->grupoSelecionado()->descricao, "Bebidas");
    // The two products from the other group are in stock but stay hidden, so the reload applied
    // the group that was chosen when it finished.
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml", "Refrigerante 500ml"}));

    controller->selecionarGrupo(controller->grupos().first());
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml", "Picanha", "Produto sem preço", "Refrigerante 500ml"}));
}

// A stock change that brings a product the counter lacks reloads on a worker, as a sale's end
// does: the counter shows and sells its catalogue meanwhile, and the changes that come in
// during the read end in exactly one more read, whose catalogue is put in place.
TEST_F(PdvControllerTest, AStockChangeBringingAProductTheCounterLacksReloadsOnAWorker) {
    db()->execute("UPDATE app_config SET apenas_produtos_com_estoque = 1");
    // Out of stock before the load, so the counter starts without these two and has no record of
    // them to update.
    db()->execute("UPDATE produto SET qtd_estoque = 0 WHERE id_produto IN ('agua', 'suco')");
    ConsultaRetida retida;
    retida.reter = true;
    int leituras = 0;
    servicos.lerCatalogo = [&retida, &leituras](std::function<void()> leitura) {
        // Counts the requests to read, not the reads that finish. The first load does not pass
        // through here, as the count of 1 after the first notification shows.
        ++leituras;
        return retida.executor()(std::move(leitura));
    };
    controller = std::make_unique<PdvController>(servicos, adicionais);
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    abrirCaixa();
    const QStringList antes{"Picanha", "Produto sem preço", "Refrigerante 500ml"};
    ASSERT_EQ(descricoes(), antes);

    db()->execute("UPDATE produto SET qtd_estoque = 4 WHERE id_produto = 'agua'");
    app.notificarAlteracaoEstoque();
    ASSERT_TRUE(retida.retendo()) << "read on the worker, not on this thread";
    EXPECT_EQ(leituras, 1);
    EXPECT_EQ(descricoes(), antes);
    // The catalogue on screen stays in use: a barcode is found and sold while the read is still
    // held.
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("7890003")), "(nenhum erro)");

    // Runs the read but holds back its answer, so what it found does not contain the change made
    // on the next line.
    retida.ler();
    db()->execute("UPDATE produto SET qtd_estoque = 2 WHERE id_produto = 'suco'");
    app.notificarAlteracaoEstoque();
    // Two notifications while one read is open. They must end in one further read, not two, which
    // the count after the delivery checks.
    app.notificarAlteracaoEstoque();
    // Hands over the first answer, which is older than the changes. The controller drops it and
    // asks for a new read, and that one is held again.
    retida.entregar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return retida.retendo(); }));
    EXPECT_EQ(leituras, 2);
    EXPECT_EQ(descricoes(), antes) << "the first read, older than the changes, is not put in place";
    // Lets the second read run and answer without failing. Passing true, as another test does,
    // makes the read fail.
    retida.soltar(false);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(leituras, 2);
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml", "Picanha", "Produto sem preço", "Refrigerante 500ml",
                                         "Suco de Uva 1L"}));
    // The read function refers to locals of this test, so the controller must not live on into
    // TearDown.
    controller.reset();
}

// Every worker of the application's pool held until `abrir`, so what is handed to the pool
// meanwhile is seen waiting there instead of done on this thread.
class PoolRetido {
public:
    // One blocking task per worker keeps all of them busy, so anything started later waits in the
    // queue. The count relies on the pool's size staying the same until `abrir`.
    PoolRetido() {
        for (int i = 0; i < workerPool()->maxThreadCount(); ++i) workerPool()->start([this] { portao_.acquire(); });
    }
    // Opens the gate even when an assertion leaves the test early. The blocked tasks use this
    // object's semaphore, so they have to end before it is destroyed.
    ~PoolRetido() { abrir(); }
    void abrir() {
        // As many permits as tasks that wait, and given out once: calling `abrir` in the test and
        // again from the destructor must not add more.
        if (!aberto_) portao_.release(workerPool()->maxThreadCount());
        aberto_ = true;
        // Waits for the whole queue and not just for the blocked tasks, so work handed over while
        // the pool was held is finished when this returns.
        workerPool()->waitForDone();
    }

private:
    QSemaphore portao_;
    bool aberto_ = false;
};

// A reload puts what was read in place of the loaded products and never frees the previous ones
// on this thread: while the grid's model still shows them their records stay whole, and once it
// lets go they are freed on a worker, leaving nothing behind; the products read anew are what
// the search, the barcodes and the groups find.
TEST_F(PdvControllerTest, AReloadFreesThePreviousProductsOnAWorkerOnceTheGridLetsGo) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    // Each load reads its group records afresh: the old ones live exactly as long as the old products.
    const std::weak_ptr<const ProdGrupoDto> grupoLido = carregado("agua")->grupo;
    // These shared pointers play the part of the grid's model, which still holds the old products
    // when the reload puts new ones in place.
    QList<ProdutoPdv> naGrade = controller->produtosFiltrados();
    db()->execute("UPDATE produto SET descricao = 'Água com Gás 500ml' WHERE id_produto = 'agua'");
    db()->execute("UPDATE prod_cod_barras SET codigo_barra = '7890009' WHERE codigo_barra = '7890002'");
    {
        PoolRetido retido;
        // A forced load reads on this thread, so it finishes even with the pool blocked. What the
        // blocked pool holds up is the freeing of the old catalogue.
        controller->filtrarProdutos(true);
        EXPECT_EQ(naGrade.first()->descricao, "Água Mineral 500ml");
        EXPECT_EQ(naGrade.first()->prodGrupo().descricao, "Bebidas");
        // The grid lets go here. The group still exists on the next line because the freeing waits
        // for a worker; freed on this thread, it would be gone already.
        naGrade.clear();
        EXPECT_FALSE(grupoLido.expired());
        retido.abrir();
        // `abrir` has drained the pool, so the old records must be gone at this point, with no
        // further waiting.
        EXPECT_TRUE(grupoLido.expired());
    }
    EXPECT_EQ(descricoes(), (QStringList{"Água com Gás 500ml", "Picanha", "Produto sem preço", "Refrigerante 500ml",
                                         "Suco de Uva 1L"}));
    buscar("gas");
    EXPECT_EQ(descricoes(), (QStringList{"Água com Gás 500ml"}));
    buscar("7890009");
    EXPECT_EQ(descricoes(), (QStringList{"Suco de Uva 1L"}));
    // The old barcode must find nothing: an index left over from the previous catalogue would
    // still answer here.
    buscar("7890002");
    EXPECT_EQ(descricoes(), QStringList());
    buscar("");
    controller->selecionarGrupo(controller->grupos()[2]);
    EXPECT_EQ(descricoes(), (QStringList{"Água com Gás 500ml", "Refrigerante 500ml", "Suco de Uva 1L"}));

    // Products gone from the stock leave through the same swap: the index made of those kept
    // finds them in their new places.
    controller->selecionarGrupo(controller->grupos().first());
    db()->execute("UPDATE app_config SET apenas_produtos_com_estoque = 1");
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    db()->execute("UPDATE produto SET qtd_estoque = 0 WHERE id_produto IN ('agua', 'suco')");
    app.notificarAlteracaoEstoque();
    EXPECT_EQ(descricoes(), (QStringList{"Picanha", "Produto sem preço", "Refrigerante 500ml"}));
    // This barcode's product has just left the list, so the index must have lost it as well.
    buscar("7890009");
    EXPECT_EQ(descricoes(), QStringList());
    // This product moved to the front when others left. An index still holding its old position
    // would show a different product or none.
    buscar("7890003");
    EXPECT_EQ(descricoes(), (QStringList{"Picanha"}));
}

// What the counter shows of its catalogue: the products in order, the groups, the grid's two
// lists and what a search and a barcode find, for comparing two loads.
QStringList vistaDoCatalogo(PdvController& c, ManualClock& relogio) {
    const auto ids = [](const QList<ProdutoPdv>& produtos) {
        QStringList lista;
        for (const ProdutoPdv& p : produtos) lista << p->id + QLatin1Char(':') + p->descricao;
        return lista.join(QLatin1Char(','));
    };
    QStringList grupos;
    for (const ProdGrupoDto& g : c.grupos()) grupos << g.descricao;
    // The order matters to the caller: all products, group names, the normal grid list, the
    // multi-flavour list, then one entry per search.
    QStringList vista{ids(c.produtos()), grupos.join(QLatin1Char(',')), ids(c.produtosNormais()),
                      ids(c.produtosMultissabores())};
    for (const char* texto : {"500", "7890009", "gas"}) {
        c.setTextoPesquisa(QString::fromUtf8(texto));
        relogio.advance(300);
        vista << ids(c.produtosFiltrados());
    }
    // Clears the search so the controller is left as it was found and the two views start from the
    // same state.
    c.setTextoPesquisa(QString());
    relogio.advance(300);
    return vista;
}

// A reload read on the worker pool puts in place what a load on this thread reads: the same
// products in the same order, groups, grid lists, search and barcode answers.
TEST_F(PdvControllerTest, AReloadOnAWorkerShowsWhatALoadOnThisThreadShows) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    db()->execute("UPDATE produto SET descricao = 'Água com Gás 500ml' WHERE id_produto = 'agua'");
    // Makes one product multi-flavour, so the grid's second list is not empty in both views.
    db()->execute("UPDATE produto SET tipo_produto_composicao = 2, limite_sabores = 2, forma_calculo_multissabor = 1 WHERE id_produto = 'refri'");
    db()->execute("UPDATE prod_cod_barras SET codigo_barra = '7890009' WHERE codigo_barra = '7890002'");
    grupo("frios", "Frios");
    produto("queijo", "Queijo Minas", "frios", 30, {"7890005"});
    controller->recarregarProdutos();
    // The call only starts the reload. The flag is on when it returns and drops when the answer is
    // put in place, which is what the next line waits for.
    EXPECT_TRUE(controller->recarregandoProdutos());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));

    PdvController sincrono(servicos, adicionais);
    sincrono.load(EnumTipoVenda::negociacao);
    sincrono.filtrarProdutos();
    // Taken from a controller that loaded everything on this thread, so it serves as the measure
    // for the one that used the worker.
    const QStringList esperada = vistaDoCatalogo(sincrono, relogio);
    EXPECT_EQ(vistaDoCatalogo(*controller, relogio), esperada);
    // These two checks are on known content. Without them two views that lack the same product
    // would compare as equal.
    EXPECT_TRUE(esperada[0].contains("queijo:Queijo Minas"));
    EXPECT_EQ(esperada[3], "refri:Refrigerante 500ml");
}

// While a reload's read is held the counter searches, scans and sells on the catalogue it has;
// the new one comes in with the search and group of that moment applied to it. A failed read
// keeps the catalogue shown.
TEST_F(PdvControllerTest, TheCounterWorksOnItsCatalogueWhileAReloadReads) {
    ConsultaRetida retida;
    carregarComLeituraRetida(retida);
    abrirCaixa();
    // Chosen before the reload, to check that it is still applied to the catalogue that comes in
    // later.
    controller->selecionarGrupo(controller->grupos()[2]);
    db()->execute("UPDATE produto SET descricao = 'Água com Gás 500ml' WHERE id_produto = 'agua'");
    db()->execute("UPDATE prod_cod_barras SET codigo_barra = '7890009' WHERE codigo_barra = '7890002'");
    controller->recarregarProdutos();
    ASSERT_TRUE(retida.retendo());

    buscar("agua");
    EXPECT_EQ(descricoes(), (QStringList{"Água Mineral 500ml"}));
    // The database already has another barcode for this product, but the old one must still sell
    // it: the loaded catalogue answers until the new one is in place.
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("7890002")), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->itens().last()->idProduto, "suco");
    // Finds nothing now, as the new name is not loaded yet. The text stays in the field, and the
    // same search must find the product when the catalogue changes.
    buscar("gas");
    EXPECT_EQ(descricoes(), QStringList());

    retida.soltar(false);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(descricoes(), (QStringList{"Água com Gás 500ml"}));
    EXPECT_EQ(controller->grupoSelecionado()->descricao, "Bebidas");
    buscar("");
    EXPECT_EQ(descricoes(), (QStringList{"Água com Gás 500ml", "Refrigerante 500ml", "Suco de Uva 1L"}));
    EXPECT_EQ(erro(controller->adicionarItemCodigoBarras("7890009")), "(nenhum erro)");
    EXPECT_EQ(controller->venda()->itens().size(), 2);

    db()->execute("UPDATE produto SET descricao = 'Água Tônica' WHERE id_produto = 'agua'");
    controller->recarregarProdutos();
    // Makes the read fail. The flag must drop all the same, or later waits would never end, and
    // the renamed product must not appear.
    retida.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(descricoes(), (QStringList{"Água com Gás 500ml", "Refrigerante 500ml", "Suco de Uva 1L"}));
    controller.reset();
}

// Reloads asked while one reads make one more read, after that one, whose catalogue is the one
// put in place: it sees the change made between the first read and its answer. A load on this
// thread meanwhile makes the read's catalogue one to drop.
TEST_F(PdvControllerTest, ReloadsAskedDuringAReadEndInOneReadThatSeesTheirChanges) {
    ConsultaRetida retida;
    int leituras = 0;
    carregarComLeituraRetida(retida, [&leituras] { ++leituras; });
    controller->recarregarProdutos();
    // The first read is done before the product is renamed, so its answer still has the old name.
    retida.ler();
    db()->execute("UPDATE produto SET descricao = 'Água com Gás 500ml' WHERE id_produto = 'agua'");
    // Both requests come while a read is open. They are joined into one further read, so the total
    // is 2 and not 3.
    controller->recarregarProdutos();
    controller->recarregarProdutos();
    retida.entregar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return retida.retendo(); }));
    EXPECT_EQ(leituras, 2);
    EXPECT_TRUE(controller->recarregandoProdutos());
    // The new name is already in the database, but no read that saw it has answered yet, so the
    // counter still shows the old one.
    EXPECT_EQ(descricoes().first(), "Água Mineral 500ml");
    retida.soltar(false);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(leituras, 2);
    EXPECT_EQ(descricoes().first(), "Água com Gás 500ml");

    controller->recarregarProdutos();
    retida.ler();
    // Renamed again after the read, so the held answer is out of date in a way the last check can
    // see.
    db()->execute("UPDATE produto SET descricao = 'Água Tônica' WHERE id_produto = 'agua'");
    // Loads on this thread and puts the newest name in place. The held answer is then older than
    // what is shown and must be dropped, or the name would go back to "Água com Gás 500ml".
    controller->filtrarProdutos(true);
    retida.entregar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(descricoes().first(), "Água Tônica");
    controller.reset();
}

// A stock change that comes in after a reload read the file and before its answer is applied
// at once, and the answer, older than it, does not bring the stock back: one more read follows.
TEST_F(PdvControllerTest, AStockChangeDuringAReloadIsNotUndoneByItsRead) {
    // Showing the stock is what makes the controller follow the quantities, so the setting has to
    // be on before the load.
    db()->execute("UPDATE app_config SET exibir_estoque = 1");
    db()->execute("UPDATE produto SET qtd_estoque = 10");
    ConsultaRetida retida;
    carregarComLeituraRetida(retida);
    ASSERT_TRUE(controller->exibirEstoque());
    controller->recarregarProdutos();
    retida.ler();
    db()->execute("UPDATE produto SET qtd_estoque = 3 WHERE id_produto = 'agua'");
    app.notificarAlteracaoEstoque();
    // The change is applied to the loaded product at once, without waiting for the read in
    // progress.
    EXPECT_EQ(carregado("agua")->qtdEstoque, 3);
    retida.entregar();
    // The answer just delivered still says 10. The controller leaves it out and asks for another
    // read, so the quantity stays at 3 the whole time.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return retida.retendo(); }));
    EXPECT_EQ(carregado("agua")->qtdEstoque, 3);
    retida.soltar(false);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !controller->recarregandoProdutos(); }));
    EXPECT_EQ(carregado("agua")->qtdEstoque, 3);
    controller.reset();
}

// The controller destroyed while its read runs: the read ends on its worker and nothing is put
// anywhere, whether the pool's worker or a held read answers.
TEST_F(PdvControllerTest, AControllerDestroyedDuringAReloadIsLeftAlone) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    {
        // With the workers blocked the reload is still in the queue when the controller is
        // destroyed. It then runs to its end with nobody to answer.
        PoolRetido retido;
        controller->recarregarProdutos();
        controller.reset();
        retido.abrir();
    }
    ConsultaRetida retida;
    carregarComLeituraRetida(retida);
    controller->recarregarProdutos();
    controller.reset();
    // Here the read is released after the controller is gone, so its answer has to notice that and
    // do nothing.
    retida.soltar(false);
    // Runs what is still pending, so an answer that touched the destroyed controller would show up
    // in this test and not in the next one.
    EXPECT_TRUE(ScreenTest::settle());
}

TEST_F(PdvControllerTest, TheCheckoutScaleGivesTheWeightOrTheOperatorTypesIt) {
    BalancaSerialEmulada balanca;
    if (!balanca.pronta()) GTEST_SKIP() << "socat is not available";
    // The reading pauses in real time between attempts, because the emulated scale answers over a
    // real serial port.
    servicos.lerPeso = [](BalancaConfig c) { return LeituraBalanca::lerPeso(c, ScreenTest::realPause); };
    PdvController c(servicos);
    // A delivery takes items with the register closed, so this test does not open one.
    c.load(EnumTipoVenda::delivery);
    c.filtrarProdutos();
    // The scale is set up after the load and is still used, so its settings are read when a
    // product is weighed.
    db()->execute("INSERT INTO balanca_checkout_config (id_balanca_checkout_config, habilitada, modelo_balanca, porta, "
                  "baud_rate, bits, parity, stop_bits, sleep) VALUES ('b', 1, 0, ?, 9600, 8, 0, 1, 20)",
                  {balanca.porta()});
    ProdutoPdv picanha;
    for (const auto& p : c.produtos())
        if (p->id == "picanha") picanha = p;

    // The first answer carries no weight, so the reading tries again by itself and takes 01234 as
    // 1.234 kg. To the dialogs this is one weighing.
    balanca.responder({BalancaSerialEmulada::toledo("IIIII"), BalancaSerialEmulada::toledo("01234")});
    ScreenTest::await(c.adicionarProduto(picanha));
    balanca.responder({BalancaSerialEmulada::silencio()});
    // The scale stays silent twice: the operator first has it read again, then types 2.5. This
    // makes two weighings and one line.
    dialogos->opcoesFalha = {IPdvDialogos::OpcaoFalhaBalanca::lerNovamente, IPdvDialogos::OpcaoFalhaBalanca::preencherManualmente};
    dialogos->quantidades = {2.5};
    ScreenTest::await(c.adicionarProduto(picanha));
    balanca.responder({BalancaSerialEmulada::toledo("NNNNN")});
    // No choice is scripted, so the failure dialog is closed without one and the product is not
    // added.
    dialogos->opcoesFalha = {};
    ScreenTest::await(c.adicionarProduto(picanha));

    QList<double> q;
    for (const auto& item : c.venda()->itens()) q << item->qtd();
    EXPECT_EQ(q, (QList<double>{1.234, 2.5}));
    // One for the first product, two for the silent scale and one for the last attempt.
    EXPECT_EQ(dialogos->pedidos.count("pesando"), 4);
    EXPECT_TRUE(dialogos->pedidos.contains(
        "falha: Não foi possível obter o peso da balança.\nVerifique se existe peso sobre a balança e tente novamente."));
    EXPECT_TRUE(dialogos->pedidos.last().startsWith("falha: Peso negativo."));

    // A weight below zero, which the reading itself returns, never becomes a line: the operator
    // reads "Peso negativo." and types the quantity.
    balanca.responder({BalancaSerialEmulada::upx("-01234")});
    dialogos->opcoesFalha = {IPdvDialogos::OpcaoFalhaBalanca::preencherManualmente};
    dialogos->quantidades = {0.8};
    ScreenTest::await(c.adicionarProduto(picanha));
    // The count compares whole entries, so the earlier message, which begins the same way and goes
    // on, is not included.
    EXPECT_EQ(dialogos->pedidos.count("falha: Peso negativo."), 1);
    EXPECT_DOUBLE_EQ(c.venda()->itens().last()->qtd(), 0.8);

    // With the scale switched off the quantity is typed.
    db()->execute("UPDATE balanca_checkout_config SET habilitada = 0");
    dialogos->quantidades = {0.3};
    ScreenTest::await(c.adicionarProduto(picanha));
    // One more than before, from the negative weight. The product added with the scale off did not
    // try to weigh.
    EXPECT_EQ(dialogos->pedidos.count("pesando"), 5);
    EXPECT_EQ(c.venda()->itens().size(), 4);
}

TEST_F(PdvControllerTest, CashOperationsAtTheCounter) {
    controller->load(EnumTipoVenda::negociacao);
    EXPECT_FALSE(controller->getCaixa());
    abrirCaixa();
    EXPECT_TRUE(controller->temCaixaAberto());
    EXPECT_NO_THROW(controller->validarCaixaAberto());
    controller->realizarSuprimento("troco", 50);
    // Withdrawals are passed and stored as negative values, so the cash is a plain sum: 0 + 50 -
    // 20 = 30.
    controller->realizarSangria("banco", -20);
    const auto caixa = controller->getCaixa();
    ASSERT_TRUE(caixa);
    EXPECT_DOUBLE_EQ(caixa->valorEmCaixaDinheiro(), 30);
    // The device comes from the application's settings and not from the call. The operator is null
    // because nobody is logged in here.
    EXPECT_EQ(count("SELECT count(*) FROM sangria WHERE valor = -20 AND observacao = 'banco' AND id_dispositivo = 'd1' "
                    "AND id_operador IS NULL"),
              1);

    // A save that fails reaches the dialog's step with its message instead of a silent false.
    db()->execute("CREATE TRIGGER falha_sangria BEFORE INSERT ON sangria BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    EXPECT_THROW(controller->realizarSangria("banco", -5), std::exception);
    // Still the one withdrawal from before: the failed save left no row.
    EXPECT_EQ(count("SELECT count(*) FROM sangria"), 1);

    // The kiosk's reset shows the start screen again unless another order was chosen.
    PdvController quiosque(servicos);
    quiosque.load(EnumTipoVenda::autoatendimento);
    quiosque.iniciarAutoatendimento();
    EXPECT_FALSE(quiosque.inicioAutoatendimento());
    // The argument says another order was chosen, so the customer goes on to the products instead
    // of back to the start screen.
    quiosque.resetarAutoatendimento(true);
    EXPECT_FALSE(quiosque.inicioAutoatendimento());
    quiosque.resetarAutoatendimento();
    EXPECT_TRUE(quiosque.inicioAutoatendimento());
    EXPECT_TRUE(quiosque.exibirProdutosEmGrid());
}

TEST_F(PdvControllerTest, LimparOperacaoStartsANewSaleOfTheSameKind) {
    controller->load(EnumTipoVenda::negociacao);
    controller->filtrarProdutos();
    abrirCaixa();
    // Changes everything the reset must undo: the quantity, the search field and its text.
    ScreenTest::await(controller->informarQuantidadeComAtalho("4"));
    controller->setShowTextFieldBuscaProduto(true);
    controller->setTextoPesquisa("agua");
    // Keeping the old sale alive makes the comparison reliable, since a new one cannot be created
    // at the same address.
    const auto antiga = controller->venda();
    controller->limparOperacao();
    EXPECT_NE(controller->venda(), antiga);
    EXPECT_EQ(controller->venda()->tipoVenda(), EnumTipoVenda::negociacao);
    EXPECT_FALSE(controller->venda()->delivery());
    EXPECT_EQ(controller->quantidadeItemAInserir(), 1);
    EXPECT_EQ(controller->textoPesquisa(), "");
    EXPECT_FALSE(controller->showTextFieldBuscaProduto());
    EXPECT_FALSE(controller->qtdVendasCliente());
}

TEST_F(PdvControllerTest, OpeningTheRegisterAsksTheKioskForPermissionAndShowsTheDialogOnlyWhenClosed) {
    struct Caso {
        const char* quando;
        EnumTipoVenda tipo;
        bool jaAberto;
        std::optional<bool> permissao;  // none: not asked
        QStringList pedidos;
        bool abertoDepois;
    };
    const QString permissao = QStringLiteral("permissão: Necessário permissão para abrir o caixa.");
    for (const Caso& caso : {
             Caso{"balcão fechado", EnumTipoVenda::negociacao, false, std::nullopt, {"abertura"}, true},
             Caso{"balcão já aberto", EnumTipoVenda::negociacao, true, std::nullopt, {}, true},
             Caso{"quiosque sem permissão", EnumTipoVenda::autoatendimento, false, false, {permissao}, false},
             Caso{"quiosque com permissão", EnumTipoVenda::autoatendimento, false, true, {permissao, "abertura"}, true},
         }) {
        SCOPED_TRACE(caso.quando);
        // Each case starts with no register at all, so the number of rows at the end tells whether
        // this case opened one.
        db()->execute("DELETE FROM fechamento_caixa");
        PdvController c(servicos, adicionais);
        c.load(caso.tipo);
        // Opened elsewhere: the counter learns it only from the refresh at the end.
        if (caso.jaAberto) servicos.fechamentoCaixaService->abrirCaixa("d1", relogio.now().addSecs(-60), 0);
        EXPECT_FALSE(c.temCaixaAberto());
        // The dialogs are shared by the cases, so the list is emptied to show the calls of this
        // one alone.
        dialogos->pedidos.clear();
        // The cases at the counter script no answer. If the controller asked anyway, the request
        // would appear in the list compared below.
        if (caso.permissao) dialogos->permissoes << *caso.permissao;
        ScreenTest::await(c.abrirCaixaDialog());
        EXPECT_EQ(dialogos->pedidos, caso.pedidos);
        EXPECT_EQ(c.temCaixaAberto(), caso.abertoDepois);
        // Also checks that a register already open is not opened a second time.
        EXPECT_EQ(count("SELECT count(*) FROM fechamento_caixa"), caso.abertoDepois ? 1 : 0);
    }
    // The types are not cleared between cases, so exactly two entries mean that the two kiosk
    // cases asked and the counter did not.
    EXPECT_EQ(dialogos->tiposPermissao,
              (QList<EnumTipoAutenticacao>{EnumTipoAutenticacao::abrirCaixaNoAutoatendimento,
                                           EnumTipoAutenticacao::abrirCaixaNoAutoatendimento}));
    EXPECT_EQ(dialogos->textosPermissao.last(), "Permissão concedida para abrir o caixa de dentro do Autoatendimento.");
}

// The main printer, in memory, prints to a capture; the receipt settings are the database's.
TEST_F(PdvControllerTest, WithdrawalAndDepositReceiptsFollowTheirOwnReceiptSettings) {
    NetworkPrinterCapture impressora;
    auto recibos = std::make_shared<comprovante_fixture::Servico>();
    recibos->impressora->dados = comprovante_fixture::impressoraDeRede(impressora.endereco());
    // The service pointer shares ownership of the whole bundle while pointing to one member of it,
    // so the printer and the settings live as long as the service does.
    adicionais.comprovantesCaixaService = std::make_shared<ComprovantesCaixaService>(
        std::shared_ptr<IComprovanteService>(recibos, &recibos->servico), recibos->impressora,
        adicionais.configComprovantesService);
    PdvController c(servicos, adicionais);
    c.load(EnumTipoVenda::negociacao);
    EXPECT_TRUE(c.verificaImpressora());

    struct Caso {
        const char* quando;
        bool sangria, suprimento;  // the two receipt settings
        bool isSangria;
        QString observacao;  // blank: none
        double valor;
        QStringList linhas;  // what the job shows (the printer drops accents); empty: nothing printed
        QString valorImpresso;
    };
    // The two settings are independent: in the cases that print nothing the other one is on, so a
    // mix-up between them would print. A withdrawal of -50 shows as R$ 50,00, without its sign.
    for (const Caso& caso : {
             Caso{"sangria ligada", true, false, true, "banco", -50, {"SANGRIA", "Observacao: banco"}, "R$ 50,00"},
             Caso{"sangria desligada", false, true, true, "banco", -50, {}, {}},
             Caso{"suprimento ligado", false, true, false, "troco", 20, {"SUPRIMENTO", "Observacao: troco"}, "R$ 20,00"},
             Caso{"abertura, sem observação", false, true, false, "", 100, {"SUPRIMENTO"}, "R$ 100,00"},
             Caso{"suprimento desligado", true, false, false, "troco", 20, {}, {}},
         }) {
        SCOPED_TRACE(caso.quando);
        db()->execute("UPDATE config_comprovantes SET habilitado_sangria = ?, habilitado_suprimento = ?",
                      {int(caso.sangria), int(caso.suprimento)});
        // The capture keeps the jobs of all the cases, so each one looks for a job beyond those
        // already there.
        const qsizetype antes = impressora.jobs().size();
        ScreenTest::await(c.imprimirSangriaSuprimento(caso.isSangria, caso.observacao, caso.valor));
        // The row changed after the load, so this value shows that the settings are read again
        // when something is printed.
        EXPECT_EQ(c.configComprovantes().habilitadoSangria, caso.sangria);
        if (caso.linhas.isEmpty()) {
            // Nothing should arrive, so the wait is short. A long one would only slow down the
            // cases that print nothing.
            EXPECT_FALSE(impressora.esperarJobs(int(antes) + 1, 300));
            continue;
        }
        ASSERT_TRUE(impressora.esperarJobs(int(antes) + 1));
        const QStringList linhas = EscPosDecoder::linhas(impressora.jobs().last());
        for (const QString& linha : caso.linhas) EXPECT_TRUE(comprovante_fixture::temTexto(linhas, linha)) << linha.toStdString();
        // Without an observation the line must be missing altogether, not printed with an empty
        // value.
        EXPECT_EQ(comprovante_fixture::temTexto(linhas, "Observacao"), !caso.observacao.isEmpty());
        EXPECT_TRUE(comprovante_fixture::temPar(linhas, "Dinheiro", caso.valorImpresso));
    }

    // A printer turned off or never set up is told to the dialog's printing step, which
    // offers to retry.
    db()->execute("UPDATE config_comprovantes SET habilitado_sangria = 1");
    // Changed on the printer settings the controller already uses, so the next check has to read
    // them again. Turned off and never set up give different messages.
    recibos->impressora->dados->impressoraHabilitada = false;
    EXPECT_FALSE(c.verificaImpressora());
    EXPECT_EQ(erro(c.imprimirSangriaSuprimento(true, QString(), -5)), "Impressora não habilitada.");
    recibos->impressora->dados.reset();
    EXPECT_FALSE(c.verificaImpressora());
    EXPECT_EQ(erro(c.imprimirSangriaSuprimento(true, QString(), -5)), "Impressora não configurada.");
}

// The drawer is sent from a worker; the capture waits for what reaches the printer.
TEST_F(PdvControllerTest, OpeningTheRegisterOpensTheDrawerOfAnEnabledPrinterAndNeverFailsOnIt) {
    // The length is given because the third byte is zero: without it the text would end after two
    // bytes and match too easily.
    const QByteArray comandoDaGaveta("\x1b\x70\x00\x19\xfa", 5);
    struct Caso {
        const char* quando;
        bool habilitada;
        QString comando;
        bool abre;
    };
    // The command is a list of decimal byte values: 27,112,0,25,250 are the same five bytes as
    // above, where 27 is 1b and 250 is fa. A text that is no such list must not stop the register
    // from opening.
    for (const Caso& caso : {Caso{"impressora habilitada", true, "27,112,0,25,250", true},
                             Caso{"impressora desligada", false, "27,112,0,25,250", false},
                             Caso{"comando inválido", true, "abrir", false}}) {
        SCOPED_TRACE(caso.quando);
        // The register opens with 50 in each case, so the deposits and registers of the case
        // before are cleared first.
        db()->execute("DELETE FROM suprimento");
        db()->execute("DELETE FROM fechamento_caixa");
        NetworkPrinterCapture impressora;
        auto recibos = std::make_shared<comprovante_fixture::Servico>();
        ImpressoraConfigDto config = comprovante_fixture::impressoraDeRede(impressora.endereco());
        config.impressoraHabilitada = caso.habilitada;
        config.gavetaDinheiroHabilitado = true;
        config.gavetaModeloImpressora = EnumGavetaDinheiroImpressora::personalizado;
        config.gavetaComandoAbertura = caso.comando;
        recibos->impressora->dados = config;
        adicionais.comprovantesCaixaService = std::make_shared<ComprovantesCaixaService>(
            std::shared_ptr<IComprovanteService>(recibos, &recibos->servico), recibos->impressora,
            adicionais.configComprovantesService);
        PdvController c(servicos, adicionais);
        c.load(EnumTipoVenda::negociacao);
        EXPECT_NO_THROW(c.abrirCaixa("d1", relogio.now(), 50));
        EXPECT_TRUE(c.temCaixaAberto());
        // The wait is long where the drawer must open, as a worker sends the command, and short
        // where nothing may arrive. The result must match in both directions.
        EXPECT_EQ(impressora.esperarJobs(1, caso.abre ? 10000 : 300), caso.abre);
        if (caso.abre) {
            // Looks for the command anywhere in the job, so other bytes around it are allowed.
            EXPECT_TRUE(impressora.jobs().first().contains(comandoDaGaveta));
        }
    }
}

TEST_F(PdvControllerTest, TheTableStatusAndTheDigitalAccountStoreComeWithTheLoad) {
    controller->load(EnumTipoVenda::atendimento, nullptr, nullptr, EnumStatusMesaComanda::emFechamento);
    EXPECT_EQ(controller->statusMesaComanda(), EnumStatusMesaComanda::emFechamento);
    const auto semConta = controller->contaDigitalConfigStore();
    // Without a settings row there is still a store to bind to, with payment by PIX turned off, so
    // callers need no null check here.
    ASSERT_TRUE(semConta);
    EXPECT_FALSE(semConta->habilitadoPixPdv());
    // Asking twice gives the same object, so screens that hold it see the same state.
    EXPECT_EQ(controller->contaDigitalConfigStore(), semConta);

    VendaBancoFixture::inserir(*db(), "config_conta_digital",
                               {{"id_config_conta_digital", "cd"}, {"habilitado", 1}, {"token", "tk"}, {"habilitado_pix_pdv", 1}});
    controller->load(EnumTipoVenda::atendimento);
    // Loaded without a table status, so the one from the first load must be gone.
    EXPECT_FALSE(controller->statusMesaComanda());
    const auto comConta = controller->contaDigitalConfigStore();
    // A load makes a new store when it is next asked for, so the old object does not go on with
    // the settings read before. The old one is still held here, which makes the pointers
    // comparable.
    EXPECT_NE(comConta, semConta);
    EXPECT_TRUE(comConta->habilitadoPixPdv());
    EXPECT_EQ(comConta->token(), "tk");
    EXPECT_EQ(controller->contaDigitalConfigStore(), comConta);
}

}  // namespace pdv_controller_test
