/*
 * Drives the manual entry screens through the router, the widgets and a database, checking both
 * what is shown and what gets stored. A test prepares its data, opens a screen, acts on widgets
 * found by their object names and waits for the result before it checks. Answers to dialogs are
 * registered before the click that opens them, because the flow under test then waits for the
 * answer. The cost management test builds its page and controllers by hand, so that it can play
 * the part of the opened route and decide its answer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/entrada_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/estoque_module.h"
#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/components/adicionar_item_entrada_manual_widget.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/pages/entrada_manual_busca_page.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/pages/entrada_manual_cadastro_page.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/entrada_manual_service.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/testdata/entrada_manual_gravada.h"
#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"
#include "app/modules/produto/submodules/prod_unidade/prod_unidade_module.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/api/base_centralizada_api.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/routed_root_module.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"

namespace entrada_manual_pages_test {

// The stock area as the dashboard opens it, with the catalogue's pickers, and the centralised
// base's exchange of entries bound as at the application's root.
class Raiz : public RoutedRootModule {
public:
    explicit Raiz(std::shared_ptr<AppController> app)
        : RoutedRootModule(std::move(app),
                           {ModuleRoute::mount(QStringLiteral("/estoque"), std::make_shared<EstoqueModule>()),
                            ModuleRoute::mount(QStringLiteral("/prod_grupo"), std::make_shared<ProdGrupoModule>()),
                            ModuleRoute::mount(QStringLiteral("/prod_unidade"), std::make_shared<ProdUnidadeModule>())}) {}
    std::vector<Binding> binds() const override {
        // Extends the bindings of the base class; returning only the new one would lose what the
        // routed root provides.
        std::vector<Binding> binds = RoutedRootModule::binds();
        // The manual entry module only looks this binding up with getIfBound, so leaving it out
        // would not fail at once: the service would just be built without the exchange.
        binds.push_back(Bind::lazySingleton<EntradaSincService>(As<IEntradaSincService>{}, [](Injector&) {
            return std::make_shared<EntradaSincService>(std::make_shared<EntradaRepositoryLocal>(), BuscaReferencia());
        }));
        return binds;
    }
};

// The manual entries' screens on a real database file, reached from the stock home.
template <typename Database>
class Telas : public EntradaManualGravada<RoutedScreenTest<Database>> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(app); }

    // Waits for a page that is shown and no longer loading and, if `pronta` is given, also meets
    // that condition. Callers check the result against nullptr before they use it.
    static EntradaManualBuscaPage* lista(const std::function<bool(EntradaManualBuscaPage*)>& pronta = {}) {
        return ScreenTest::shownWhen<EntradaManualBuscaPage>(QStringLiteral("EntradaManualBuscaPage"), [pronta](auto* page) {
            return !page->controller().loading() && (!pronta || pronta(page));
        });
    }
    static EntradaManualCadastroPage* entrada() {
        return ScreenTest::shownWhen<EntradaManualCadastroPage>(QStringLiteral("EntradaManualCadastroPage"),
                                                                [](auto* page) { return !page->controller().loading(); });
    }
    // Opens the stored entry by its full path with the same "id" argument the list passes, which
    // spares a test the way through the list.
    static EntradaManualCadastroPage* abrirGravada(const QString& id) {
        Modular::instance().pushNamed(QStringLiteral("/estoque/entrada/entrada_manual/atualizar"), {{QStringLiteral("id"), id}});
        return entrada();
    }
    static bool visivel(const QString& chave) { return ScreenTest::find(chave) != nullptr; }
    // Only registers the answer, so it must be called before the click that raises the question;
    // called afterwards it would come too late for a flow already waiting.
    static void confirmar(const QString& botao) {
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [botao](QWidget*) { ScreenTest::click(ScreenTest::findButton(botao)); });
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
};

using EntradaManualPagesTest = Telas<ProdutoDatabaseTest>;

// The home's "Entrada manual" lists the last three months' entries; "+" opens a new entry, with
// nothing to delete and nothing to hand on, which closes at once; a row opens its stored entry,
// which can be deleted.
TEST_F(EntradaManualPagesTest, TheHomeOpensTheListWhoseRowsAndPlusOpenEntries) {
    gravarEntrada();
    Modular::instance().navigate(QStringLiteral("/estoque/"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnEntradaManual")));
    // The row is awaited as well as the end of loading: the first load starts from a timer after
    // the show, so loading() may still be false because nothing has begun.
    EntradaManualBuscaPage* page = lista([](auto* p) { return p->model().rowCount() == 1; });
    ASSERT_NE(page, nullptr);
    const DefaultListTile tile = page->model().item(0).tile;
    EXPECT_EQ(tile.title, QStringLiteral("Sul"));
    EXPECT_EQ(tile.trailing, DoubleExtension::money(14));
    EXPECT_TRUE(tile.note.isEmpty()) << "no operator, no user line";
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("entrada_manual_lista"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnAdicionarEntradaManual")));
    EntradaManualCadastroPage* nova = entrada();
    ASSERT_NE(nova, nullptr);
    EXPECT_FALSE(visivel(QStringLiteral("BtnExcluirEntrada")));
    EXPECT_FALSE(ScreenTest::find(QStringLiteral("BtnGerenciaCustos"))->isEnabled());
    EXPECT_TRUE(this->mostra(QStringLiteral("ListagemItensEntradaManualWidget"), QStringLiteral("Nenhum produto adicionado.")));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("entrada_manual_nova"));
    // pop() takes the way a user leaves, through the page's guard. No answer is registered for a
    // question, so the page closing also shows that none was asked.
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([] { return !visivel(QStringLiteral("EntradaManualCadastroPage")); }));

    // The list page found earlier is still alive under the entry pages, so its pointer and its
    // model can be used again.
    ScreenTest::clickRow(page->lista(), page->model().index(0));
    EntradaManualCadastroPage* gravada = entrada();
    ASSERT_NE(gravada, nullptr);
    // "e1" is the id of the entry that gravarEntrada stored; it shows that the row's id travelled
    // through the route to the controller.
    EXPECT_EQ(gravada->controller().entrada()->base.id, QStringLiteral("e1"));
    EXPECT_TRUE(visivel(QStringLiteral("BtnExcluirEntrada")));
    EXPECT_EQ(gravada->controller().entrada()->itens().size(), 2);
}

// With no field focused, what a reader types goes to the product text and Enter picks the one
// product found, moving on to the cost; several found leave the choice to the search field,
// none to nobody; Backspace on an empty text changes nothing.
TEST_F(EntradaManualPagesTest, KeysTypedWithNoFieldFocusedPickTheProduct) {
    // Two names share "Arroz" and one product carries a barcode, so the typed texts below can find
    // two products, one by name, one by code, or none.
    salvar(novoProduto(QStringLiteral("Arroz integral")));
    salvar(novoProduto(QStringLiteral("Arroz branco")));
    salvar(novoProduto(QStringLiteral("Feijão preto"), {QStringLiteral("7891000100103")}));
    struct Caso {
        const char* teclas;
        const char* escolhido;  // empty: none
        const char* foco;       // the key of the focused widget
    };
    // "feij" and the barcode each find one product, so it is picked and the focus goes to the
    // cost. "arroz" finds two, so nothing is picked and the search field gets the focus. "sal"
    // finds none, and the focus stays on the panel.
    for (const Caso& caso : {Caso{"feij", "Feijão preto", "PrecoCustoTextFormField"},
                             Caso{"7891000100103", "Feijão preto", "PrecoCustoTextFormField"},
                             Caso{"arroz", "", "BuscarProdutoEntradaManualTextFormField"},
                             Caso{"sal", "", "AdicionarItemEntradaManualWidget"}}) {
        SCOPED_TRACE(caso.teclas);
        Modular::instance().pushNamed(QStringLiteral("/estoque/entrada/entrada_manual/adicionar"));
        ASSERT_NE(entrada(), nullptr);
        auto* painel = ScreenTest::find<AdicionarItemEntradaManualWidget>(QStringLiteral("AdicionarItemEntradaManualWidget"));
        ASSERT_NE(painel, nullptr);
        // The panel itself takes the focus, so that no field has it and the keys have to be passed
        // on by the panel.
        painel->setFocus();
        ASSERT_TRUE(ScreenTest::waitFor([painel] { return painel->hasFocus(); }));
        // Sent while the text is still empty, to show that a key with nothing to erase leaves it
        // empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(this->texto(QStringLiteral("BuscarProdutoEntradaManualTextFormField")), QString());
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(caso.teclas));
        EXPECT_EQ(this->texto(QStringLiteral("BuscarProdutoEntradaManualTextFormField")), QString::fromLatin1(caso.teclas));
        // The focused widget is looked up again for each step instead of being kept, since a key
        // may move the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // produto() is an optional around a pointer, hence the two dereferences. No product
        // becomes an empty text, so one comparison serves all four cases. The expected name is
        // read as UTF-8 because of its "ã"; the typed keys are plain ASCII.
        EXPECT_EQ(painel->produto() ? (*painel->produto())->descricao : QString(), QString::fromUtf8(caso.escolhido));
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), QString::fromLatin1(caso.foco));
        // Closes the page so that the next case starts on a new one, with no text typed and no
        // product picked.
        Navigator::instance().popRoute();
        ASSERT_TRUE(ScreenTest::settle());
    }
}

// "Cadastrar" registers what was typed, with the shop's first group and subgroup and its unit,
// and the cost and quantity received: the product is stored and is the entry's line at once.
TEST_F(EntradaManualPagesTest, CadastrarStoresTheTypedProductAndMakesItALine) {
    Modular::instance().pushNamed(QStringLiteral("/estoque/entrada/entrada_manual/adicionar"));
    ASSERT_NE(entrada(), nullptr);
    // Typed into the focused search, as the operator does (keys outside the fields go to it too).
    auto* busca = ScreenTest::find<QLineEdit>(QStringLiteral("BuscarProdutoEntradaManualTextFormField"));
    busca->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([busca] { return busca->hasFocus(); }));
    this->digitar(QStringLiteral("BuscarProdutoEntradaManualTextFormField"), QStringLiteral("Arroz parboilizado"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn cadastrar produto")));
    const auto preenchido = [] { return texto(QStringLiteral("DescricaoProdutoEntradaManual")) == QStringLiteral("Arroz parboilizado"); };
    // The fields are compared only once the description has arrived; read right after the click,
    // the dialog might not be filled in yet. The text found is printed if the wait fails.
    ASSERT_TRUE(ScreenTest::waitFor(preenchido)) << texto(QStringLiteral("DescricaoProdutoEntradaManual")).toStdString();
    EXPECT_FALSE(texto(QStringLiteral("GrupoProdutoEntradaManual")).isEmpty());
    EXPECT_FALSE(texto(QStringLiteral("SubgrupoProdutoEntradaManual")).isEmpty());
    EXPECT_EQ(texto(QStringLiteral("UnidadeProdutoEntradaManual")), QStringLiteral("UN"));
    // The cost field reads the digits as cents: "250" is 2.50, and a quantity of 3 makes the 7.50
    // expected as the total at the end.
    this->digitar(QStringLiteral("PrecoCustoProdutoEntradaManual"), QStringLiteral("250"));
    this->digitar(QStringLiteral("QuantidadeProdutoEntradaManual"), QStringLiteral("3"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // The dialog closing is the sign that saving has finished, so the database is queried only
    // after it.
    ASSERT_TRUE(ScreenTest::waitFor([] { return !visivel(QStringLiteral("CadastroProdutoEntradaManualDialog")); }));
    EXPECT_EQ(this->count(QStringLiteral("SELECT COUNT(*) FROM produto WHERE descricao = 'Arroz parboilizado'")), 1);
    EntradaManualCadastroPage* page = entrada();
    // The line is waited for separately, because the dialog can be gone a moment before the entry
    // receives it.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->controller().entrada()->itens().size() == 1; }));
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("TotalEntradaManual"))->text(), DoubleExtension::money(7.5));
}

// A product picked by its keys, its cost and its quantity typed, Enter makes the line; the
// search field then waits for the next product. Leaving after that, or after a cost typed,
// asks first, and keeps the page unless the answer is "Descartar"; leaving untouched asks
// nothing.
TEST_F(EntradaManualPagesTest, LeavingAfterAnEditAsksFirst) {
    // The only product stored here, so "feij" followed by Enter picks it without a further choice.
    salvar(novoProduto(QStringLiteral("Feijão preto")));
    // `linha` adds a complete line and `custo` types a cost and nothing more; either one should
    // count as a change, and with both false the page is left as it opened.
    struct Caso {
        const char* nome;
        bool linha;
        bool custo;
    };
    for (const Caso& caso : {Caso{"untouched", false, false}, Caso{"a line added", true, false}, Caso{"a cost typed", false, true}}) {
        SCOPED_TRACE(caso.nome);
        Modular::instance().pushNamed(QStringLiteral("/estoque/entrada/entrada_manual/adicionar"));
        EntradaManualCadastroPage* page = entrada();
        ASSERT_NE(page, nullptr);
        auto* painel = ScreenTest::find<AdicionarItemEntradaManualWidget>(QStringLiteral("AdicionarItemEntradaManualWidget"));
        if (caso.linha) {
            painel->setFocus();
            QTest::keyClicks(painel, QStringLiteral("feij"));
            QTest::keyClick(painel, Qt::Key_Return);
            this->digitar(QStringLiteral("PrecoCustoTextFormField"), QStringLiteral("250"));
            // Enter goes to whatever has the focus, first the cost and then the quantity; the
            // second one adds the line.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            this->digitar(QStringLiteral("QuantidadeTextFormField"), QStringLiteral("3"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // An assertion that stops the test, because the next check calls first(), which must
            // not be used on an empty list.
            ASSERT_EQ(page->controller().entrada()->itens().size(), 1);
            // A cost of 2.50 times a quantity of 3 gives 7.50, for the line and, as it is the only
            // one, for the whole entry.
            EXPECT_DOUBLE_EQ(page->controller().entrada()->itens().first()->precoCustoTotal(), 7.5);
            EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("TotalEntradaManual"))->text(), DoubleExtension::money(7.5));
            // Waited for rather than checked at once, because the focus may return to the search
            // only after pending events have run.
            EXPECT_TRUE(ScreenTest::waitFor([] {
                return QApplication::focusWidget() &&
                       QApplication::focusWidget()->objectName() == QStringLiteral("BuscarProdutoEntradaManualTextFormField");
            }));
            ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("entrada_manual_linha"));
        }
        // A cost with no product picked adds no line, yet it is unsaved input and must raise the
        // question too.
        if (caso.custo) this->digitar(QStringLiteral("PrecoCustoTextFormField"), QStringLiteral("1"));
        const bool pergunta = caso.linha || caso.custo;
        if (pergunta) {
            // The first attempt to leave is answered with "continue editing" and the page has to
            // survive it; the answer for the second attempt is registered separately, after the
            // first has been used.
            ScreenTest::whenShown(QStringLiteral("DiscardConfirmationWidget"),
                                  [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("Btn continuar editando"))); });
            Navigator::instance().pop();
            ASSERT_TRUE(ScreenTest::settle());
            EXPECT_TRUE(visivel(QStringLiteral("EntradaManualCadastroPage"))) << "kept";
            ScreenTest::whenShown(QStringLiteral("DiscardConfirmationWidget"),
                                  [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("Btn descartar"))); });
        }
        // Runs in every case. Untouched, it is the only attempt and no answer is registered; after
        // a change it is the second one, answered with discard.
        Navigator::instance().pop();
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_FALSE(visivel(QStringLiteral("EntradaManualCadastroPage")));
    }
}

// Deleting the stored entry of +5 and +2 writes −5 and −2 for the same products, devices and
// entry, and its row leaves the list.
TEST_F(EntradaManualPagesTest, DeletingTheEntryWritesTheOppositeAdjustments) {
    gravarEntrada();
    // Opened through the router with the full path, so the list is the page that the entry page
    // will return to.
    Modular::instance().pushNamed(QStringLiteral("/estoque/entrada/entrada_manual/"));
    EntradaManualBuscaPage* page = lista([](auto* p) { return p->model().rowCount() == 1; });
    ASSERT_NE(page, nullptr);
    ScreenTest::clickRow(page->lista(), page->model().index(0));
    ASSERT_NE(entrada(), nullptr);
    // Registered ahead of the delete button, whose click starts a deletion that waits for this
    // confirmation.
    confirmar(QStringLiteral("EXCLUIR"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnExcluirEntrada")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(visivel(QStringLiteral("EntradaManualCadastroPage")));
    // Each text reads product, device, quantity, entry: "p1 d1 -5 e1" reverses the 5 that entry e1
    // had added for p1 on device d1.
    EXPECT_EQ(reversoes(), (QStringList{"p1 d1 -5 e1", "p2 d2 -2 e1"}));
    // The stored 5 and the new -5 add up to 0; the original adjustment is countered, not erased.
    EXPECT_DOUBLE_EQ(estoque("p1"), 0);
    EXPECT_EQ(apagadas("entrada"), 1);
    // The list page was never reopened, so the row can only have gone through the notice sent by
    // the entry's controller.
    EXPECT_EQ(page->model().rowCount(), 0);
    EXPECT_TRUE(this->mostra(QStringLiteral("EntradaManualBuscaPage"), QStringLiteral("Nenhum registro encontrado.")));
}

// A stored entry whose lines hold no quantity is not handed on: the message names each line.
TEST_F(EntradaManualPagesTest, LinesOfNoQuantityAreNamedBeforeCostManagement) {
    gravarEntrada();
    // The message names products by their descriptions, so both stored lines are pointed at
    // products created here with known names.
    const ProdutoDto feijao = salvar(novoProduto(QStringLiteral("Feijão")));
    const ProdutoDto oleo = salvar(novoProduto(QStringLiteral("Óleo")));
    // The zero quantity is written straight to the database, before the page opens, so that the
    // entry is loaded with it.
    db()->execute(QStringLiteral("UPDATE entrada_item SET quantidade = 0, id_produto = ? WHERE id_entrada_item = 'i1'"), {feijao.base->id});
    db()->execute(QStringLiteral("UPDATE entrada_item SET quantidade = 0, id_produto = ? WHERE id_entrada_item = 'i2'"), {oleo.base->id});
    ASSERT_NE(abrirGravada(QStringLiteral("e1")), nullptr);
    QString mensagem;
    // Registered before the click; the error's text is put into `mensagem`, which has to live
    // until the check below.
    this->aoErro(mensagem);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnGerenciaCustos")));
    ASSERT_TRUE(ScreenTest::settle());
    // Both lines appear in a single message, so an operator can correct them together instead of
    // meeting one error after another.
    EXPECT_TRUE(mensagem.contains(
        QStringLiteral("Os seguintes produtos estão com quantidade zerada, corrija para continuar:\n\n• Feijão\n• Óleo")))
        << mensagem.toStdString();
    // The refusal must leave the entry open, as that is where the quantities are corrected.
    EXPECT_TRUE(visivel(QStringLiteral("EntradaManualCadastroPage")));
}

// "Gerência de custos" asks for a supplier first ("VOLTAR" stays), then hands the entry's store
// on to this module's cost management; left without finishing, the page stays and the list is
// untouched; finished, the list takes the entry and the page closes.
TEST_F(EntradaManualPagesTest, CostManagementTakesTheEntryWithItsSupplier) {
    const ProdutoDto feijao = salvar(novoProduto(QStringLiteral("Feijão preto")));
    // Built by hand with no exchange service, so the test depends on the local repositories alone.
    const auto service = std::make_shared<EntradaManualService>(entradas, std::make_shared<ProdutoRepositoryLocal>(),
                                                                std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), nullptr);
    const auto listaController = std::make_shared<EntradaManualBuscaController>(service);
    FornecedorDto sul;
    sul.base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
    sul.nomeFantasia = QStringLiteral("Sul");
    // Stands in for the supplier search and answers at once. The supplier is captured by value
    // because the controller keeps the callback.
    const auto controller = std::make_shared<EntradaManualCadastroController>(
        service, listaController, [sul]() -> QCoro::Task<std::optional<FornecedorDto>> { co_return sul; });
    QStringList caminhos;
    QList<QVariantMap> argumentos;
    RouteResult custos;
    // Plays the router: it records the path and the arguments and opens nothing. The result kept
    // in `custos` is a copy of the one the page awaits, so giving it an answer later resumes the
    // page.
    const auto abrir = [&](const QString& caminho, const QVariantMap& dados) {
        caminhos << caminho;
        argumentos << dados;
        // A fresh result for each call; the earlier one has already been answered and cannot stand
        // for a second visit.
        custos = RouteResult();
        return custos;
    };
    // Pushed by hand instead of through the route, since the route's builder would create its own
    // controller and use the real router.
    Navigator::instance().push(new EntradaManualCadastroPage(controller, std::nullopt, abrir),
                               QStringLiteral("/estoque/entrada/entrada_manual/adicionar"));
    ASSERT_NE(entrada(), nullptr);
    // A line of 2.50 times 3, total 7.50, is added before the button is pressed, because an entry
    // without lines keeps cost management disabled.
    controller->adicionarEntradaItem(feijao, 2.5, 3);

    QString pergunta;
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [&pergunta](QWidget* dialogo) {
        // Gathers the text of every label, separated by bars, so the check does not depend on
        // which label carries the message.
        for (const QLabel* label : dialogo->findChildren<QLabel*>()) pergunta += label->text() + u'|';
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("VOLTAR")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnGerenciaCustos")));
    ASSERT_TRUE(ScreenTest::settle());
    // The expected text spells "ã" as an a followed by U+0303. QString compares code units, so the
    // single-character form would not match.
    EXPECT_TRUE(pergunta.contains(QStringLiteral("Fornecedor na\u0303o selecionado."))) << pergunta.toStdString();
    // "VOLTAR" must end the step before any route is opened.
    EXPECT_TRUE(caminhos.isEmpty());

    confirmar(QStringLiteral("SELECIONAR FORNECEDOR"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnGerenciaCustos")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return caminhos.size() == 1; }));
    // The path is relative, so cost management opens as the child mounted in this module.
    EXPECT_EQ(caminhos.first(), QStringLiteral("./gerencia_custo"));
    // Compares the pointers, not the contents: the opened route must receive the very entry the
    // page is editing.
    EXPECT_EQ(argumentos.first().value(QStringLiteral("entrada")).value<std::shared_ptr<EntradaStore>>(), controller->entrada());
    EXPECT_EQ(controller->entrada()->fornecedor()->nomeFantasia, QStringLiteral("Sul"));
    // An empty answer is what a route left without finishing gives back.
    custos.give(RouteAnswer());
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(visivel(QStringLiteral("EntradaManualCadastroPage")));
    EXPECT_TRUE(listaController->entradas().isEmpty());

    // The supplier chosen before is still on the entry, so no question is expected this time and
    // no answer is registered.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnGerenciaCustos")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return caminhos.size() == 2; }));
    EstoqueFinalizacaoEntradaDto finalizada;
    // Made from the entry itself, so the row expected in the list must show the same supplier and
    // the same 7.50.
    finalizada.entrada = controller->entrada()->toDto();
    custos.give(RouteAnswer(QVariant::fromValue(finalizada)));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(visivel(QStringLiteral("EntradaManualCadastroPage")));
    // Stops the test if the list is not exactly one entry long, since the checks below read its
    // first element.
    ASSERT_EQ(listaController->entradas().size(), 1);
    EXPECT_EQ(listaController->entradas().first().nomeFantasia, QStringLiteral("Sul"));
    EXPECT_DOUBLE_EQ(listaController->entradas().first().valorTotal, 7.5);
}

// On a device whose centralised base went read-only, deleting shows why and writes nothing.
class EntradaManualPagesNuvemTest : public Telas<SincronizacaoNuvemTest> {};

TEST_F(EntradaManualPagesNuvemTest, ADeleteOnAReadOnlyDeviceShowsItsMessage) {
    gravarEntrada();
    ficarSomenteLeitura();
    // Confirms the precondition; without it a deletion that simply worked would be mistaken for a
    // fault in the message.
    ASSERT_TRUE(info.modoNuvemReadOnly());
    EntradaManualCadastroPage* page = abrirGravada(QStringLiteral("e1"));
    ASSERT_NE(page, nullptr);
    QString mensagem;
    confirmar(QStringLiteral("EXCLUIR"));
    // Two answers are prepared before the click, as two dialogs follow each other: the
    // confirmation and then the error that refuses the deletion.
    this->aoErro(mensagem);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnExcluirEntrada")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(mensagem.contains(BaseCentralizadaApi::kMensagemSomenteLeitura)) << mensagem.toStdString();
    EXPECT_TRUE(visivel(QStringLiteral("EntradaManualCadastroPage"))) << "the page stays";
    // Neither the entry nor its adjustments may change: a reversal written without the deletion
    // would leave the stock wrong for an entry that still exists.
    EXPECT_EQ(apagadas("entrada"), 0);
    EXPECT_TRUE(reversoes().isEmpty());
}

}  // namespace entrada_manual_pages_test
