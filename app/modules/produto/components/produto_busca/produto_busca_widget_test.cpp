/*
 * Exercises the product filter's boxes and controller against stored groups. The first fixture
 * replaces the router with a lambda that logs each opening and returns a pending result, which
 * escolher later fulfils, so each test decides what a picker answers. The second fixture's test
 * passes no lambda, so its taps travel through the module router to the group list page.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "app/modules/produto/components/produto_busca/produto_busca_widget.h"
#include "app/modules/produto/submodules/prod_grupo/pages/prod_grupo_listagem_page.h"
#include "app/modules/produto/testdata/catalogo_screen_test.h"
#include "app/modules/produto/testdata/prod_grupo_builder.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace produto_busca_widget_test {

// A bare start page at "/": the picker routes need no entry, as the fixture's lambda answers for
// them.
class Raiz : public Module {
public:
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::child(QStringLiteral("/"), [](Injector&, const RouteArgs&) { return new QWidget; })};
    }
};

// Groups and subgroups stored in a real database file; the pickers (the group list and the
// product module's subgroup list, not built yet) are played by the test.
class ProdutoBuscaWidgetTest : public RoutedScreenTest<ProdutoDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(); }

    void SetUp() override {
        // guardar stores records, so the base fixture must be set up first.
        RoutedScreenTest::SetUp();
        lanches = guardar("Lanches", {"Pizzas", "Hambúrgueres"});
        bebidas = guardar("Bebidas", {"Refrigerantes"});
    }

    ProdGrupoDto guardar(const QString& descricao, const QStringList& subgrupos) {
        return service->saveOrUpdate(novoGrupo(descricao, subgrupos));
    }

    ProdutoBuscaWidget* mostrar() {
        auto* box = new ProdutoBuscaWidget(&controller, window->currentPage());
        box->setGeometry(20, 20, 340, box->sizeHint().height());
        box->show();
        return box;
    }

    // Taps a box and closes the picker it opened with `resposta`.
    void escolher(BuscaWidget* busca, const RouteAnswer& resposta) {
        // The count is taken before the click so the wait can tell this opening from earlier ones.
        // Only after that wait may the answer be given, because each opening puts a new result in
        // pendente; given sooner, it would go to the previous one.
        const qsizetype antes = abertas.size();
        ScreenTest::click(busca->lineEdit());
        ASSERT_TRUE(ScreenTest::waitFor([&] { return abertas.size() == antes + 1; }));
        pendente.give(resposta);
        ASSERT_TRUE(ScreenTest::settle());
    }

    std::shared_ptr<ProdGrupoService> service =
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr);
    // Both lists get one entry per opening, at matching positions.
    QStringList abertas;
    QList<QVariantMap> argumentos;
    RouteResult pendente;
    // The lambda keeps a copy of the result it returns, so the test can complete what the
    // controller awaits. service must stay declared above, as members are initialised in order and
    // this one is built from it.
    ProdutoBuscaWidgetController controller{service, [this](const QString& path, const QVariantMap& data) {
                                                abertas << path;
                                                argumentos << data;
                                                pendente = RouteResult();
                                                return pendente;
                                            }};
    ProdGrupoDto lanches;
    ProdGrupoDto bebidas;
};

TEST_F(ProdutoBuscaWidgetTest, TheSubgroupIsPickedWithinTheChosenGroupAndGoesWhenTheGroupChanges) {
    ProdutoBuscaWidget* box = mostrar();
    EXPECT_FALSE(box->subgrupo()->lineEdit()->isEnabled());
    ScreenTest::click(box->subgrupo()->lineEdit());
    // The tap on the disabled box is given time to settle, so that an opening that came late would
    // still be seen.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(abertas.isEmpty()) << "no subgroup picker without a group";

    // Choosing the first group rebuilds the subgroup box, which is why it is read through
    // box->subgrupo() each time instead of being kept in a variable.
    escolher(box->grupo(), QVariant::fromValue(lanches));
    EXPECT_EQ(abertas.last(), "/prod_grupo/buscar");
    EXPECT_EQ(box->grupo()->text(), "Lanches");
    ASSERT_TRUE(box->subgrupo()->lineEdit()->isEnabled());
    EXPECT_FALSE(box->subgrupo()->clearButton()->isVisible());

    escolher(box->subgrupo(), QVariant::fromValue(lanches.prodSubgrupos[0]));
    EXPECT_EQ(abertas.last(), "/produto/buscar_subgrupo");
    // The route receives the group as a record, compared here by id.
    EXPECT_EQ(argumentos.last().value(QStringLiteral("grupo")).value<ProdGrupoDto>().base->id, lanches.base->id);
    EXPECT_EQ(box->subgrupo()->text(), "Pizzas");
    EXPECT_TRUE(box->subgrupo()->clearButton()->isVisible());
    for (int largura : {1366, 1024}) {
        window->resize(largura, 768);
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(QStringLiteral("produto_busca_%1").arg(largura));
    }

    // Pickers left without a choice change nothing; the same group again keeps the subgroup.
    escolher(box->grupo(), RouteAnswer());
    escolher(box->subgrupo(), RouteAnswer());
    // This answer builds a new store with the same id; ids are what setGrupo compares, so "Pizzas"
    // stays.
    escolher(box->grupo(), QVariant::fromValue(lanches));
    EXPECT_EQ(box->grupo()->text(), "Lanches");
    EXPECT_EQ(box->subgrupo()->text(), "Pizzas");
    ASSERT_TRUE(controller.subgrupo());

    // Clearing the subgroup leaves the group; another group clears the subgroup; clearing the
    // group clears both and greys the subgroup box again.
    ScreenTest::click(box->subgrupo()->clearButton());
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(controller.subgrupo(), nullptr);
    EXPECT_EQ(box->grupo()->text(), "Lanches");
    // A subgroup is picked again first, so that the change to Bebidas has something to clear; the
    // same goes for the pick made before the group is cleared.
    escolher(box->subgrupo(), QVariant::fromValue(lanches.prodSubgrupos[1]));
    escolher(box->grupo(), QVariant::fromValue(bebidas));
    EXPECT_EQ(box->grupo()->text(), "Bebidas");
    EXPECT_EQ(box->subgrupo()->text(), "");
    EXPECT_EQ(controller.subgrupo(), nullptr);
    escolher(box->subgrupo(), QVariant::fromValue(bebidas.prodSubgrupos[0]));
    ScreenTest::click(box->grupo()->clearButton());
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(controller.grupo(), nullptr);
    EXPECT_EQ(controller.subgrupo(), nullptr);
    EXPECT_EQ(box->subgrupo()->text(), "");
    EXPECT_FALSE(box->subgrupo()->lineEdit()->isEnabled());
}

TEST_F(ProdutoBuscaWidgetTest, ASubgroupOfAnotherGroupBringsItsOwnStoredGroup) {
    controller.setGrupo(ProdGrupoStoreFactory::fromDto(lanches));
    // The controller is not given the Bebidas group here, just the id inside the subgroup, so the
    // name checked below has to come from the stored record.
    controller.setSubgrupo(ProdSubgrupoStoreFactory::fromDto(bebidas.prodSubgrupos[0]));
    ASSERT_TRUE(controller.grupo());
    EXPECT_EQ(controller.grupo()->base.id, bebidas.base.value().id);
    EXPECT_EQ(controller.grupo()->descricao(), "Bebidas") << "read from the file";
    EXPECT_EQ(controller.subgrupo()->descricao(), "Refrigerantes");

    // A subgroup whose group is not found, or that names none, leaves the group as it was.
    for (const QString& grupo : {QStringLiteral("apagado"), QString()}) {
        ProdSubgrupoDto solto = lanches.prodSubgrupos[0];
        solto.idProdGrupo = grupo;
        controller.setSubgrupo(ProdSubgrupoStoreFactory::fromDto(solto));
        EXPECT_EQ(controller.grupo()->descricao(), "Bebidas") << grupo.toStdString();
        EXPECT_EQ(controller.subgrupo()->descricao(), "Pizzas") << grupo.toStdString();
    }
}

TEST_F(ProdutoBuscaWidgetTest, APickerThatFailsIsShownAndKeepsTheChoice) {
    // Throws while the route is being opened, before any result exists. The coroutine that called
    // it stores the exception in its task, and it reaches the widget's guardar through the await.
    ProdutoBuscaWidgetController falha{service, [](const QString&, const QVariantMap&) -> RouteResult {
                                           throw AppException(QStringLiteral("Não foi possível abrir a busca."));
                                       }};
    // A group is needed for the subgroup box to take the tap; set before the box is built, it is
    // shown by the constructor.
    falha.setGrupo(ProdGrupoStoreFactory::fromDto(lanches));
    auto* box = new ProdutoBuscaWidget(&falha, window->currentPage());
    box->setGeometry(20, 20, 340, box->sizeHint().height());
    box->show();
    QString mensagem;
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&](QWidget* dialogo) {
        // Joins the text of all labels, so the check does not depend on which one carries the
        // message.
        for (QLabel* label : dialogo->findChildren<QLabel*>()) mensagem += label->text();
    });
    ScreenTest::click(box->subgrupo()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains("Não foi possível abrir a busca.")) << mensagem.toStdString();
    EXPECT_EQ(box->grupo()->text(), "Lanches");
}

// The group box on the catalogue's own group list, reached by its route through the module
// router: the group tapped there shows, and leaving the list without a tap keeps it.
class ProdutoBuscaNoCatalogoTest : public CatalogoScreenTest {};

TEST_F(ProdutoBuscaNoCatalogoTest, TheGroupTappedOnTheGroupListShowsAndLeavingTheListKeepsIt) {
    ProdGrupoDto bebidas;
    bebidas.base = BaseDtoFields();
    bebidas.descricao = QStringLiteral("Bebidas");
    ProdSubgrupoDto sucos;
    sucos.base = BaseDtoFields();
    sucos.descricao = QStringLiteral("Sucos");
    bebidas.prodSubgrupos << sucos;
    ProdGrupoRepositoryLocal().save(bebidas, false);
    // No route opener is passed, so the controller falls back to Modular's pushNamed.
    ProdutoBuscaWidgetController controller{
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr)};
    auto* box = new ProdutoBuscaWidget(&controller, window->currentPage());
    box->setGeometry(20, 20, 340, box->sizeHint().height());
    box->show();
    // The order matters: the first round taps the group, the second leaves with a pop that carries
    // no value and must find that choice still there.
    for (bool escolhe : {true, false}) {
        ScreenTest::whenShown(QStringLiteral("ProdGrupoListagemPage"), [escolhe](QWidget*) {
            ProdGrupoListagemPage* lista = CatalogoScreenTest::listaMostrando<ProdGrupoListagemPage>(
                QStringLiteral("ProdGrupoListagemPage"), QStringLiteral("Grupo Bebidas"));
            ASSERT_NE(lista, nullptr);
            if (escolhe)
                tocar(lista, QStringLiteral("Grupo Bebidas"));
            else
                Navigator::instance().pop();
        });
        ScreenTest::click(box->grupo()->lineEdit());
        // Back on "/" the list is closed; settling then lets the awaiting coroutine store the
        // answer before the checks.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return window->currentPageName() == QStringLiteral("/"); }));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(box->grupo()->text(), "Bebidas") << escolhe;
        ASSERT_TRUE(controller.grupo()) << escolhe;
        EXPECT_EQ(controller.grupo()->base.id, bebidas.base->id) << escolhe;
        EXPECT_TRUE(box->subgrupo()->lineEdit()->isEnabled()) << escolhe;
    }
}

}  // namespace produto_busca_widget_test
