/*
 * Runs the controller against a real database, with the finishing and tax-data services in place
 * and only the supervisor's dialog replaced by a handler. Tests store products, build an entry
 * from short lines, load it into a fresh controller and then check the records, the questions
 * asked and the rows written. The fixture shares one application object with the rest of the
 * process, so whatever it sets there is undone after each test. Coroutines are driven to their end
 * by a blocking helper, so the assertions after it see the final state.
 */
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/estoque_finalizacao/services/estoque_finalizacao_entrada_service.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/dtos/uuid.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace gerencia_custo_controller_test {

// Cost management of a manual entry on the real schema: a registered supplier, the products
// the test stores, a shop without the tax-data settings whose portal id is known (so the
// service would show its demonstration), and a page the dialogs sit on.
class GerenciaCustoControllerTest : public ProdutoDatabaseTest {
protected:
    // The base class prepares the database, so it must run before the supplier is saved.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        fornecedor.base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Cerealista Sul Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Cerealista Sul");
        fornecedor.cpfCnpj = QStringLiteral("44555666000199");
        FornecedorRepositoryLocal().save(fornecedor, false);
        app.setPermissoesService(permissoes);
        // Stands in for the supervisor's dialog: it notes each request in `pedidos` and answers by
        // `autoriza`, a logged supervisor or nobody. Tests can thus check both the wording and how
        // many times someone was asked.
        SolicitarPermissaoAdminDialog::setHandler([this](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
            pedidos << s;
            co_return autoriza ? std::optional(operadorLogado(QStringLiteral("Gil"), EnumFuncaoOperador::supervisor)) : std::nullopt;
        });
        pagina.resize(800, 600);
        pagina.show();
    }
    // The controller goes first, while what it uses is still there. The handler is cleared because
    // it captures this fixture, and the operator and permissions service because the application
    // object outlives the test.
    void TearDown() override {
        controller.reset();
        SolicitarPermissaoAdminDialog::setHandler({});
        app.setPermissoesService(nullptr);
        app.setOperador(std::nullopt);
        app.loadPermissoes();
        ProdutoDatabaseTest::TearDown();
    }

    // Percentages are whole numbers here: `outros` 25 adds a quarter to the cost, and `margem` 50
    // adds half to the total cost. The price is stored as given, without being derived from the
    // others.
    ProdutoDto produto(const QString& descricao, double custo, double outros, double margem, double venda) {
        ProdutoDto p = novoProduto(descricao);
        p.precoCusto = custo;
        p.outrosCustos = outros;
        p.margem = margem;
        p.precoVenda = venda;
        return salvar(p);
    }
    struct Linha {
        ProdutoDto produto;
        double precoCusto;
        double quantidade = 1;
    };
    // Gives the entry and each line an id of its own, so two lines of one product remain two
    // lines.
    std::shared_ptr<EntradaStore> entrada(const QList<Linha>& linhas) const {
        EntradaDto e;
        e.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        e.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        e.fornecedor = fornecedor;
        for (const Linha& l : linhas) {
            EntradaItemDto i;
            i.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
            i.idEntrada = e.base->id;
            i.produto = l.produto;
            i.precoCusto = l.precoCusto;
            i.quantidade = l.quantidade;
            e.itens << i;
        }
        return EntradaFactory::fromDto(e);
    }

    // Replaces the fixture's controller, so a reference from an earlier call, or a record kept
    // only by that controller, must not be used afterwards. The portal id decides whether the
    // service can offer its demonstration when no settings are stored.
    GerenciaCustoController& criar(std::optional<qint64> idClientePortal = 991) {
        DorvakService::Dependencias d = dorvakDependenciasLocais(std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>()));
        d.idClientePortal = [idClientePortal] { return idClientePortal; };
        // The controller finds the logged-in operator and the permissions by itself.
        GerenciaCustoController::Dependencias g;
        // Built with default repositories and no operator.
        g.finalizacao = std::make_shared<EstoqueFinalizacaoEntradaService>(EstoqueFinalizacaoEntradaService::Repositorios{},
                                                                         [] { return std::optional<OperadorSimple>(); });
        g.dorvak = std::make_shared<DorvakService>(std::move(d));
        controller = std::make_unique<GerenciaCustoController>(std::move(g));
        return *controller;
    }
    // The usual start of a test: a new controller, already loaded, so the loading state is over
    // when it returns.
    GerenciaCustoController& carregar(const QList<Linha>& linhas) {
        GerenciaCustoController& c = criar();
        ScreenTest::await(c.load(entrada(linhas)));
        return c;
    }
    // Uses a fixed id, so tests that set it for several cases empty the table in between.
    void configDorvak(bool habilitado) {
        db()->execute("INSERT INTO config_dorvak (id_config_dorvak, habilitado) VALUES ('c', ?)", {habilitado ? 1 : 0});
    }
    // Changes the stored permissions in place, or creates them when there are none yet; only the
    // restriction on cost and price is touched.
    void permitir(bool restrito) {
        PermissoesDto p = permissoes->get().value_or(PermissoesDto());
        if (!p.base) p.base = BaseDtoFields{QStringLiteral("perm"), {}, {}, {}};
        p.validarAlteracaoEstoquePrecoVendaProduto = restrito;
        permissoes->saveOrUpdate(p);
    }
    // Turns the restriction on and logs in an operator of the given role, which lets a test
    // separate the setting from the role that is exempt from it.
    void restringir(EnumFuncaoOperador funcao) {
        permitir(true);
        app.setOperador(operadorLogado(QStringLiteral("Bia"), funcao, QStringLiteral("op-1")));
    }

    // Reads the product's row straight from the database, so the checks do not depend on any
    // object the controller still holds. The product must exist, as the first row is taken
    // unchecked.
    SqlRow guardado(const ProdutoDto& p) {
        return db()->rawQuery("SELECT preco_custo, preco_venda, margem, qtd_estoque FROM produto WHERE id_produto = ?", {p.base->id}).first();
    }
    int entradas() { return db()->rawQuery("SELECT COUNT(*) AS n FROM entrada").first()["n"].toInt(); }

    // Costs in list order, so one comparison checks which records are there and how they are
    // sorted.
    static QList<double> custos(const GerenciaCustoStores& registros) {
        QList<double> c;
        for (const auto& r : registros) c << r->precoCusto();
        return c;
    }

    AppController& app = AppController::instance();
    std::shared_ptr<PermissoesService> permissoes = std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
    FornecedorDto fornecedor;
    QList<SolicitacaoPermissaoAdmin> pedidos;
    // Refuses unless a test says otherwise, so an unexpected request for permission makes the step
    // fail instead of passing unnoticed.
    bool autoriza = false;
    QWidget pagina;
    std::unique_ptr<GerenciaCustoController> controller;
};

// Arroz comes at 10 and at 12: its record takes 12 and the 10 goes to the further costs. Feijão
// comes twice at 8, and the repeated cost is not kept apart. The records follow the order in which
// the products first appear.
TEST_F(GerenciaCustoControllerTest, LoadGivesAProductsRecordAtItsHighestCostAndItsOtherCostsApart) {
    const ProdutoDto arroz = produto(QStringLiteral("Arroz"), 10, 0, 50, 15);
    const ProdutoDto feijao = produto(QStringLiteral("Feijão"), 8, 25, 0, 20);
    GerenciaCustoController& c = criar();
    EXPECT_TRUE(c.loading());
    const std::shared_ptr<EntradaStore> e = entrada({{feijao, 8}, {arroz, 10}, {arroz, 12}, {feijao, 8}});
    ScreenTest::await(c.load(e));
    EXPECT_FALSE(c.loading());
    ASSERT_EQ(custos(c.gerenciaCustosDisplay()), (QList<double>{8, 12}));
    EXPECT_EQ(custos(c.gerenciaCustosItensIguais()), (QList<double>{10}));
    const auto& registroArroz = c.gerenciaCustosDisplay()[1];
    // 12 plus 50 % is 18.
    EXPECT_DOUBLE_EQ(registroArroz->precoVenda(), 18) << "the margin of 50 % on the new cost";
    // The total cost is 8 plus 25 %, which is 10; the stored margin is 0, so the price of 20 stays
    // and the margin comes out at 100.
    EXPECT_DOUBLE_EQ(c.gerenciaCustosDisplay()[0]->margem(), 100) << "20 on a total cost of 10 keeps its price";

    const GerenciaCustoStores iguais = c.produtosIguais(registroArroz);
    EXPECT_EQ(custos(iguais), (QList<double>{10, 12})) << "the other cost first, the row's own last";
    // Compared by address: the row's own record must be the one chosen, not just one with the same
    // cost.
    EXPECT_EQ(GerenciaCustoController::gerenciaCustoUtilizado(iguais), registroArroz.get());
    EXPECT_EQ(c.produtosIguais(c.gerenciaCustosDisplay()[0]).size(), 1) << "no other cost: no information button";
    EXPECT_FALSE(c.houveAlteracao());

    const std::shared_ptr<EntradaStore> semProduto = entrada({{arroz, 10}});
    semProduto->itens()[0]->setProduto(nullptr);
    // Destroys the controller used above, so `c` is not touched from here on.
    GerenciaCustoController& outro = criar();
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(outro.load(semProduto)); }),
              QStringLiteral("Todos os produtos da entrada devem estar vinculados."));
    EXPECT_TRUE(outro.loading()) << "a failed load stays loading";
}

// A stored setting wins in both directions, whatever the portal id says; the id matters only when
// no setting exists.
TEST_F(GerenciaCustoControllerTest, TheFiscalClassificationFollowsTheTaxDataSettingsAndTheDemonstrationWithoutThem) {
    const ProdutoDto arroz = produto(QStringLiteral("Arroz"), 10, 0, 50, 15);
    struct Case {
        const char* name;
        std::optional<bool> habilitado;
        std::optional<qint64> idClientePortal;
        bool usar;
    };
    const Case cases[] = {
        {"no settings, a demonstration can be shown", std::nullopt, 991, true},
        {"no settings, no demonstration without the portal id", std::nullopt, std::nullopt, false},
        {"switched on", true, std::nullopt, true},
        {"switched off", false, 991, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts without settings, or the row of the case before would decide this one.
        db()->execute("DELETE FROM config_dorvak");
        if (k.habilitado) configDorvak(*k.habilitado);
        GerenciaCustoController& c = criar(k.idClientePortal);
        // The flag is false until the load has read the setting, even where it ends up true.
        EXPECT_FALSE(c.usarClassificacaoFiscal());
        ScreenTest::await(c.load(entrada({{arroz, 10}})));
        EXPECT_EQ(c.usarClassificacaoFiscal(), k.usar);
    }
}

// A cost counts as changed when it goes down too: 9.99 against 10 passes the filter, while the
// equal 10 does not.
TEST_F(GerenciaCustoControllerTest, TheFilterShowsOnlyChangedCostsInOrderAndEditsAreWhatAskBeforeLeaving) {
    const ProdutoDto a = produto(QStringLiteral("A"), 10, 0, 50, 15);
    const ProdutoDto b = produto(QStringLiteral("B"), 10, 0, 50, 15);
    const ProdutoDto d = produto(QStringLiteral("D"), 10, 0, 50, 15);
    GerenciaCustoController& c = carregar({{a, 11}, {b, 10}, {d, 9.99}});
    c.setApenasComPrecoCustoAlterado(true);
    EXPECT_TRUE(c.apenasComPrecoCustoAlterado());
    EXPECT_EQ(custos(c.gerenciaCustosDisplay()), (QList<double>{11, 9.99}));
    c.setApenasComPrecoCustoAlterado(false);
    EXPECT_EQ(custos(c.gerenciaCustosDisplay()), (QList<double>{11, 10, 9.99}));
    EXPECT_FALSE(c.houveAlteracao()) << "filtering is no edit";

    struct Case {
        const char* name;
        std::function<void(GerenciaCustoController&, GerenciaCustoStore&)> editar;
        double venda;
    };
    // All start from a cost of 11 and no other costs, so a margin of 100 gives 22; the other two
    // set the sale price directly.
    const Case cases[] = {
        {"the table's sale price", [](auto& c, auto& r) { c.editarPrecoVenda(r, QStringLiteral("20,00")); }, 20},
        {"the table's margin", [](auto& c, auto& r) { c.editarMargem(r, QStringLiteral("100,00")); }, 22},
        {"the dialog's sale price", [](auto& c, auto& r) { c.informarPrecoVenda(r, 16.5); }, 16.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh controller for each way of editing, since the edit flag stays up once it is set.
        GerenciaCustoController& novo = carregar({{a, 11}});
        GerenciaCustoStore& r = *novo.gerenciaCustosDisplay()[0];
        k.editar(novo, r);
        EXPECT_TRUE(novo.houveAlteracao());
        EXPECT_DOUBLE_EQ(r.precoVenda(), k.venda);
        // Checks the DTO too, because that is what the finishing receives, not the record on the
        // screen.
        EXPECT_DOUBLE_EQ(novo.getGerenciaCustos()[0].precoVenda, k.venda);
    }
}

TEST_F(GerenciaCustoControllerTest, TheMarginQuestionCountsTheRecordsWithoutAPositiveMargin) {
    const ProdutoDto a = produto(QStringLiteral("A"), 10, 0, 50, 15);
    const ProdutoDto b = produto(QStringLiteral("B"), 10, 0, 50, 15);
    GerenciaCustoController& c = carregar({{a, 10}, {b, 10}});
    EXPECT_EQ(c.perguntaMargem(), std::nullopt);
    // Zero itself counts as not positive, so one record is enough for the singular wording.
    c.editarMargem(*c.gerenciaCustosDisplay()[0], QStringLiteral("0,00"));
    EXPECT_EQ(c.perguntaMargem(), QStringLiteral("Existe produto com margem menor ou igual a zero. Deseja continuar mesmo assim?"));
    // A price of 9.50 on a cost of 10 is a margin of -5 %, which makes two records and the plural.
    c.informarPrecoVenda(*c.gerenciaCustosDisplay()[1], 9.5);
    EXPECT_EQ(c.perguntaMargem(), QStringLiteral("Existem produtos com margem menor ou igual a zero. Deseja continuar mesmo assim?"));
}

// What the finishing writes, to the cent, from the records' prices; the stock moves with it.
TEST_F(GerenciaCustoControllerTest, FinishingWritesEachProductsCostAndSalePriceToTheCent) {
    // The first row of numbers is the product as stored plus the entry's cost; `venda` is absent
    // where the price comes from the load alone; the last row is what the database must hold.
    struct Case {
        const char* name;
        double custoGuardado, outros, margemGuardada, vendaGuardada, custoEntrada;
        std::optional<double> venda;  // typed on the record
        double custoGravado, vendaGravada, margemGravada;
    };
    // The amounts round while the margin does not. A margin of 12.5 on 0.09 gives 0.10125, written
    // as 0.10 with 12.5 kept. Other costs of 10 % on 9.99 give 10.989, and 15 over that is a
    // margin of about 36.5001. A typed 1.003333 is written as 1.00 and 1.005001 as 1.01.
    const Case cases[] = {
        {"by margin", 10, 0, 50, 15, 12, std::nullopt, 12, 18, 50},
        {"one cent of cost", 0, 0, 100, 0, 0.01, std::nullopt, 0.01, 0.02, 100},
        {"a third of a cent rounds down", 1, 0, 0, 1, 1, 1.003333, 1, 1, 0.3333},
        {"half a cent rounds up", 1, 0, 0, 1, 1, 1.005001, 1, 1.01, 0.5001},
        {"margin 12.5 on 0.09", 0.08, 0, 12.5, 0.09, 0.09, std::nullopt, 0.09, 0.10, 12.5},
        {"other costs of 10 % on 9.99", 9.99, 10, 0, 15, 9.99, std::nullopt, 9.99, 15, 36.5001},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ProdutoDto p = produto(QString::fromLatin1(k.name), k.custoGuardado, k.outros, k.margemGuardada, k.vendaGuardada);
        // Three units, so the stock check below tells the entry's quantity from the default of
        // one.
        GerenciaCustoController& c = carregar({{p, k.custoEntrada, 3}});
        if (k.venda) c.informarPrecoVenda(*c.gerenciaCustosDisplay()[0], *k.venda);
        // Calls the finishing directly, so neither the margin question nor the authorisation takes
        // part in these cases.
        const EstoqueFinalizacaoEntradaDto feito = ScreenTest::await(c.save(&pagina));
        ASSERT_EQ(feito.produtosGerenciaCusto.size(), 1);
        const SqlRow row = guardado(p);
        EXPECT_DOUBLE_EQ(row["preco_custo"].toDouble(), k.custoGravado);
        EXPECT_DOUBLE_EQ(row["preco_venda"].toDouble(), k.vendaGravada);
        EXPECT_NEAR(row["margem"].toDouble(), k.margemGravada, 1e-4) << "the margin unrounded";
        EXPECT_DOUBLE_EQ(row["qtd_estoque"].toDouble(), 3);
    }
}

// The filter leaves one record on display, yet after the finishing both are shown.
TEST_F(GerenciaCustoControllerTest, AfterFinishingEveryRecordIsShownAgain) {
    const ProdutoDto a = produto(QStringLiteral("A"), 10, 0, 50, 15);
    const ProdutoDto b = produto(QStringLiteral("B"), 10, 0, 50, 15);
    GerenciaCustoController& c = carregar({{a, 11}, {b, 10}});
    c.setApenasComPrecoCustoAlterado(true);
    ASSERT_EQ(c.gerenciaCustosDisplay().size(), 1);
    ScreenTest::await(c.save(&pagina));
    EXPECT_EQ(custos(c.gerenciaCustosDisplay()), (QList<double>{11, 10}));
    EXPECT_EQ(entradas(), 1);
}

// Runs the same controller twice, refused and then authorised, to show that a refusal leaves it
// able to go on. Arroz goes from 10 to 12 and, at 50 %, from 15 to 18; Feijão keeps its cost and
// price, so the request names Arroz alone.
TEST_F(GerenciaCustoControllerTest, ARestrictedOperatorChangesCostsAndPricesOnlyWithASupervisor) {
    const ProdutoDto a = produto(QStringLiteral("Arroz"), 10, 0, 50, 15);
    const ProdutoDto b = produto(QStringLiteral("Feijão"), 10, 0, 0, 15);
    db()->execute("DELETE FROM config_dorvak");
    // With the classification off, an authorised step goes straight to the finishing, so the
    // database shows whether it went through.
    configDorvak(false);

    restringir(EnumFuncaoOperador::caixa);
    GerenciaCustoController& c = carregar({{a, 12}, {b, 10}});
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c.continuar(&pagina)); }),
              QStringLiteral("Usuário sem permissão para alterar o preço de custo e o preço de venda."));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].mensagem, QStringLiteral("Usuário sem permissão para alterar o preço de custo e o preço de venda."));
    EXPECT_EQ(pedidos[0].textoPermissao, QStringLiteral("Permissão concedida para alterar o preço de custo e o preço de venda "
                                                        "do produto Arroz na gerência de custos."));
    // The amounts carry a no-break space after the currency sign, written here as an escape
    // because it looks like an ordinary one.
    EXPECT_EQ(pedidos[0].detalhes, QStringLiteral("Arroz: custo R$\u00a010,00 para R$\u00a012,00, venda R$\u00a015,00 para R$\u00a018,00"));
    EXPECT_EQ(pedidos[0].tipo, EnumTipoAutenticacao::alterarProduto);
    EXPECT_EQ(entradas(), 0) << "refused: nothing written";
    EXPECT_DOUBLE_EQ(guardado(a)["preco_custo"].toDouble(), 10);

    autoriza = true;
    const GerenciaCustoController::Continuacao feito = ScreenTest::await(c.continuar(&pagina));
    ASSERT_TRUE(feito.finalizacao);
    EXPECT_FALSE(feito.classificacaoFiscal);
    // The second attempt asks again: the earlier refusal is not remembered.
    EXPECT_EQ(pedidos.size(), 2);
    EXPECT_DOUBLE_EQ(guardado(a)["preco_venda"].toDouble(), 18);
}

// Covers the ways past the authorisation: no difference in cents, an exempt role, and the
// restriction switched off. No handler answer is prepared, so a request would show up in `pedidos`
// and be refused.
TEST_F(GerenciaCustoControllerTest, NobodyIsAskedWhenNothingChangesToTheCentOrTheOperatorMay) {
    const ProdutoDto a = produto(QStringLiteral("Arroz"), 10, 0, 50, 15);
    struct Case {
        const char* name;
        std::optional<EnumFuncaoOperador> restrito;
        double custo;
        bool classificar;
    };
    // 10.00001 is still 1000 cents, and its price of 15.000015 is still 1500, so neither value
    // counts as changed. The 12 of the last two cases is a real change.
    const Case cases[] = {
        {"same cost and price", EnumFuncaoOperador::caixa, 10, true},
        {"a thousandth of a cent", EnumFuncaoOperador::caixa, 10.00001, true},
        {"an administrator", EnumFuncaoOperador::admin, 12, true},
        {"an operator without the restriction", std::nullopt, 12, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        db()->execute("DELETE FROM config_dorvak");
        if (!k.classificar) configDorvak(false);
        if (k.restrito)
            restringir(*k.restrito);
        else
            permitir(false);
        GerenciaCustoController& c = carregar({{a, k.custo}});
        const GerenciaCustoController::Continuacao feito = ScreenTest::await(c.continuar(&pagina));
        EXPECT_TRUE(pedidos.isEmpty());
        EXPECT_EQ(feito.classificacaoFiscal.has_value(), k.classificar);
        // Exactly one of the two results is filled, depending on whether the classification is on.
        EXPECT_EQ(feito.finalizacao.has_value(), !k.classificar);
        if (k.classificar) EXPECT_EQ(feito.classificacaoFiscal->size(), 1) << "the records go to the classification";
        if (k.classificar) EXPECT_EQ(entradas(), 0) << "the classification finishes the entry, not this step";
        // Removes what a finished entry leaves behind, lines before the entry they belong to, so
        // the count of entries starts at zero for each case.
        db()->execute("DELETE FROM prod_ajuste_estoque");
        db()->execute("DELETE FROM entrada_item");
        db()->execute("DELETE FROM entrada");
    }
}

// The product costs 10 and sells at 10, a margin of zero, and nothing changes, so the margin
// question is the only one that can appear.
TEST_F(GerenciaCustoControllerTest, AZeroMarginAsksBeforeGoingOn) {
    const ProdutoDto a = produto(QStringLiteral("Arroz"), 10, 0, 0, 10);
    configDorvak(false);
    // Cancelling comes first: it must leave no entry, and then the one written by continuing is
    // the only one counted.
    for (const char* resposta : {"CANCELAR", "CONTINUAR"}) {
        SCOPED_TRACE(resposta);
        GerenciaCustoController& c = carregar({{a, 10}});
        QString pergunta;
        // Registered before the step starts, because the wait below does not return until the
        // dialog has been answered. The text is read before the click, while the dialog is still
        // there.
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&pergunta, resposta](QWidget*) {
            pergunta = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
            ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(resposta)));
        });
        const GerenciaCustoController::Continuacao feito = ScreenTest::await(c.continuar(&pagina));
        EXPECT_EQ(pergunta, QStringLiteral("Existe produto com margem menor ou igual a zero. Deseja continuar mesmo assim?"));
        EXPECT_EQ(feito.finalizacao.has_value(), QByteArray(resposta) == "CONTINUAR");
        EXPECT_EQ(entradas(), QByteArray(resposta) == "CONTINUAR" ? 1 : 0);
    }
}

}  // namespace gerencia_custo_controller_test
