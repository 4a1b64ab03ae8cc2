/*
 * Drives the stock-count screens through the real navigation, widgets and database, from the stock
 * home to a finished or deleted count. The fixture seeds groups, products and one barcode, and its
 * helpers open the list, a stored count or a new one, each waiting until the screen has loaded.
 * Dialogs are answered by handlers registered before the action that opens them. The checks then
 * compare what the screen shows, what the controller holds and what the tables contain. The
 * operator, the permissions and the sync service are shared objects, so a test can change them
 * while the screens are in use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/balanco_estoque_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/estoque_module.h"
#include "app/modules/estoque/submodules/balanco_estoque/components/adicionar_item_balanco_estoque_widget.h"
#include "app/modules/estoque/submodules/balanco_estoque/components/listagem_itens_balanco_estoque_widget.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_busca_page.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_cadastro_page.h"
#include "app/modules/estoque/submodules/balanco_estoque/pages/balanco_estoque_quebra_page.h"
#include "app/modules/produto/submodules/prod_grupo/prod_grupo_module.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_controller.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/app_module_provisorio.h"
#include "testing/flow_testing.h"

namespace balanco_estoque_pages_test {

using Json = nlohmann::ordered_json;

// Permissions kept in memory, so a test sets what the operator may do by assigning `row`.
class Permissoes : public IPermissoesService {
public:
    // Empty stands for no permissions stored, the state in which most of the tests here run.
    std::optional<PermissoesDto> row;
    std::optional<PermissoesDto> get() override { return row; }
    // The assignment yields the optional itself, so what is returned is a copy of the row just
    // stored.
    PermissoesDto saveOrUpdate(const PermissoesDto& permissoes) override { return *(row = permissoes); }
};

// The stock module, as the shell mounts it, with the application controller and the counts'
// sync service bound at the root.
class Raiz : public Module {
public:
    Raiz(std::shared_ptr<AppController> app, std::shared_ptr<IBalancoEstoqueSincService> sinc)
        : app_(std::move(app)), sinc_(std::move(sinc)) {}
    // Bound as ready instances: the screens get the very objects the fixture holds, and a later
    // change in a test reaches them.
    std::vector<Binding> binds() const override { return {Bind::instance(app_), Bind::instance(sinc_)}; }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                ModuleRoute::mount(QStringLiteral("/prod_grupo"), std::make_shared<ProdGrupoModule>()),
                ModuleRoute::mount(QStringLiteral("/estoque"), std::make_shared<EstoqueModule>())};
    }

private:
    std::shared_ptr<AppController> app_;
    std::shared_ptr<IBalancoEstoqueSincService> sinc_;
};

// The counts' screens on the real schema, reached from the stock home, with "Mercearia"
// (arroz 10, feijão 2, açúcar 5, óleo 6) and "Bebidas" (água 4). The centralised base is off
// unless a test says so.
class BalancoEstoquePagesTest : public RoutedScreenTest<SincronizacaoNuvemTest> {
protected:
    // The members below are initialised before SetUp runs, so both objects already exist when the
    // module is built.
    std::shared_ptr<Module> rootModule() override { return std::make_shared<Raiz>(app, sinc); }

    void SetUp() override {
        RoutedScreenTest<SincronizacaoNuvemTest>::SetUp();
        // Makes the fake base answer for the counts, which matters only to a test that switches
        // the centralised base on.
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("balancoEstoque"), QStringLiteral("balanco_estoque")); });
        app->setPermissoesService(permissoes);
        // The name given here is the one the finished count must show in the list, as "Usuário:
        // Ana".
        app->setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::caixa));
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // Each group's id is its own description, and its subgroup's is "s-" plus that, as in
        // "s-Mercearia"; the products below build their keys by the same rule.
        for (const char* grupo : {"Mercearia", "Bebidas"}) {
            inserirLinhaMinima(*db(), QStringLiteral("prod_grupo"),
                               {{QStringLiteral("id_prod_grupo"), QString::fromLatin1(grupo)},
                                {QStringLiteral("descricao"), QString::fromLatin1(grupo)}});
            inserirLinhaMinima(*db(), QStringLiteral("prod_subgrupo"),
                               {{QStringLiteral("id_prod_subgrupo"), QStringLiteral("s-") + QString::fromLatin1(grupo)},
                                {QStringLiteral("id_prod_grupo"), QString::fromLatin1(grupo)},
                                {QStringLiteral("descricao"), QStringLiteral("Geral")}});
        }
        // Depends on the schema already having a unit "UN": with no such row there would be
        // nothing for first() to return.
        const QString unidade =
            db()->rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'")).first().first().toString();
        for (const auto& [id, descricao, estoque, grupo] :
             {std::tuple{"arroz", "Arroz", 10.0, "Mercearia"}, std::tuple{"feijao", "Feijão", 2.0, "Mercearia"},
              std::tuple{"acucar", "Açúcar", 5.0, "Mercearia"}, std::tuple{"oleo", "Óleo", 6.0, "Mercearia"},
              std::tuple{"agua", "Água", 4.0, "Bebidas"}})
            inserirLinhaMinima(*db(), QStringLiteral("produto"),
                               {{QStringLiteral("id_produto"), QString::fromLatin1(id)},
                                {QStringLiteral("descricao"), QString::fromUtf8(descricao)},
                                {QStringLiteral("qtd_estoque"), estoque},
                                {QStringLiteral("id_prod_grupo"), QString::fromLatin1(grupo)},
                                {QStringLiteral("id_prod_unidade"), unidade},
                                {QStringLiteral("id_prod_subgrupo"), QStringLiteral("s-") + QString::fromLatin1(grupo)},
                                {QStringLiteral("tipo_produto_composicao"), 1}});
        // The one barcode in the data: it resolves to arroz, so reading it and typing the
        // description must lead to the same product.
        inserirLinhaMinima(*db(), QStringLiteral("prod_cod_barras"),
                           {{QStringLiteral("id_prod_cod_barras"), QStringLiteral("cb-arroz")},
                            {QStringLiteral("codigo_barra"), QStringLiteral("7891000100103")},
                            {QStringLiteral("id_produto"), QStringLiteral("arroz")}});
        // Back on before the test body, so what the screens write is held to the real constraints.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
        // The update above went straight to the table, so the store in memory has to be read again
        // to learn that the base is off.
        store.fromDto(*baseRepository->get());
    }
    void TearDown() override {
        // The handler outlives the test that set it and may hold references to that test's locals,
        // so it is cleared before the next one runs.
        SolicitarPermissaoAdminDialog::setHandler({});
        RoutedScreenTest<SincronizacaoNuvemTest>::TearDown();
    }

    // Reads the table and not the controller, so a check sees what was really written. The product
    // must exist.
    double estoque(const char* produto) {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = ?"), {QString::fromLatin1(produto)})
            .first()
            .first()
            .toDouble();
    }
    // The status as stored, "0" for pending and "1" for finished; counts marked as deleted are
    // left out.
    QStringList statusGravados() {
        QStringList lista;
        for (const SqlRow& r : db()->rawQuery(QStringLiteral("SELECT status FROM balanco_estoque WHERE data_hora_deletado IS NULL")))
            lista << r.first().toString();
        return lista;
    }
    // A pending count of arroz, stored `dias` days ago.
    QString pendenteGravado(int dias = 1) {
        BalancoEstoqueDto b;
        // The id is made here, before saving, because the item and the later queries refer to it.
        b.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        BalancoEstoqueItemDto item;
        item.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        item.idBalancoEstoque = b.base->id;
        item.produto.base = BaseDtoFields{QStringLiteral("arroz"), {}, {}, {}};
        // Nine counted where ten were held: finishing this count must take arroz from 10 to 9, and
        // anything that fails must leave it at 10.
        item.qtdEstoque = 9;
        item.estoqueAnterior = 10;
        b.itens = {item};
        BalancoEstoqueRepositoryLocal().save(b, false);
        // The creation date is moved back after the save, directly in the table. Three months are
        // at most 92 days, so 1 day falls inside the list's period and 100 days outside it.
        db()->execute(QStringLiteral("UPDATE balanco_estoque SET data_hora_criado = ? WHERE id_balanco_estoque = ?"),
                      {QDateTime::currentDateTime().addDays(-dias).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")), b.base->id});
        return b.base->id;
    }

    // Goes in by the stock home's button, as a user would, so the route between the two screens is
    // exercised as well.
    BalancoEstoqueBuscaPage* abrirLista() {
        Modular::instance().pushReplacementNamed(QStringLiteral("/estoque/"));
        EXPECT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("BtnBalancoEstoque")) != nullptr; }));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnBalancoEstoque")));
        // Waits for both the period's start and the end of loading, so the rows read afterwards
        // are those of a completed search.
        auto* page = ScreenTest::shownWhen<BalancoEstoqueBuscaPage>(QStringLiteral("BalancoEstoqueBuscaPage"),
                                                                   [](BalancoEstoqueBuscaPage* p) {
                                                                       return p->periodo()->dataHoraInicial().has_value() && !p->controller().loading();
                                                                   });
        EXPECT_NE(page, nullptr);
        return page;
    }
    // The counting screen of the list's first count, once its products are loaded.
    static BalancoEstoqueCadastroPage* abrirGravado(BalancoEstoqueBuscaPage* lista) {
        // Row 0 is the only row in the tests that use this, since each of them stores a single
        // count.
        ScreenTest::clickRow(lista->lista(), lista->lista()->model()->index(0, 0));
        return ScreenTest::shownWhen<BalancoEstoqueCadastroPage>(QStringLiteral("BalancoEstoqueCadastroPage"),
                                                                [](BalancoEstoqueCadastroPage* p) { return !p->controller().loading(); });
    }
    static int linhasDe(DefaultListView* lista) { return lista->model()->rowCount(); }
    // Takes the tile from the model, not from the painted list, so texts and colours can be
    // compared exactly.
    static DefaultListTile tile(DefaultListView* lista, int linha) {
        return lista->model()->data(lista->model()->index(linha, 0), default_list_roles::kTile).value<DefaultListTile>();
    }
    // The counting screen of a new count once the group picker (shown first) is answered by
    // keeping only `grupo`.
    BalancoEstoqueCadastroPage* novaContagem(const QString& grupo) {
        // Registered before the click below, because the picker opens as part of what that click
        // starts and must find its answer waiting.
        ScreenTest::whenShown(QStringLiteral("ProdGrupoSelecionarPage"), [grupo](QWidget* w) {
            auto* lista = w->findChild<QListView*>();
            ASSERT_NE(lista, nullptr);
            QAbstractItemModel* model = lista->model();
            ASSERT_TRUE(ScreenTest::waitFor([model] { return model->rowCount() >= 3; }));
            // Row 0 is "Selecionar todos".
            for (int i = 1; i < model->rowCount(); ++i)
                if (model->data(model->index(i, 0), Qt::DisplayRole).toString().section(u'\n', 0, 0) != grupo)
                    model->setData(model->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
            ScreenTest::click(ScreenTest::find(QStringLiteral("Confirmar")));
        });
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnAdicionarBalanco")));
        auto* page = ScreenTest::shownWhen<BalancoEstoqueCadastroPage>(QStringLiteral("BalancoEstoqueCadastroPage"),
                                                                      [](BalancoEstoqueCadastroPage* p) { return !p->controller().loading(); });
        // The fatal assertions of GoogleTest need a function returning void, so here the failure
        // is recorded by hand and null is returned; callers must check it.
        if (!page) {
            ADD_FAILURE() << "no counting screen: " << ScreenTest::saveScreenshot(QStringLiteral("balanco_estoque_sem_contagem_aberta")).toStdString();
            return nullptr;
        }
        // The chosen groups reach the controller only after the picker closes, so their text is
        // waited for and not read at once.
        EXPECT_TRUE(ScreenTest::waitFor([page, grupo] { return page->controller().gruposDisplay() == grupo; }));
        EXPECT_TRUE(ScreenTest::settle());
        return page;
    }
    // Types into the panel while neither of its fields has the focus, as a reader does.
    static void lerSemFoco(AdicionarItemBalancoEstoqueWidget* painel, const QString& texto) {
        // The panel itself must hold the focus: the keys are sent to it directly, and the case
        // under test is the one where no field has it.
        painel->setFocus();
        ASSERT_TRUE(ScreenTest::waitFor([painel] { return painel->hasFocus(); }));
        // Each character travels as the event's text under an unknown key code, so the panel can
        // only go by the text. That lets "*" and accented letters take the same path as digits.
        for (const QChar c : texto) QTest::sendKeyEvent(QTest::Click, painel, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // One "id=quantity" per line, in the controller's order, as in "arroz=3". Comparing the whole
    // list checks products, amounts and order at once.
    static QStringList contados(BalancoEstoqueCadastroPage* page) {
        QStringList lista;
        for (const auto& item : page->controller().itensAdicionados())
            lista << item->produto()->base().id + u'=' + QString::number(item->qtdEstoque());
        return lista;
    }
    static void continuar() { ScreenTest::click(ScreenTest::find(QStringLiteral("BtnContinuarBalanco"))); }
    // Looks for part of a visible label's text, so a message is found even when the label says
    // more around it.
    static bool mostra(const QString& texto) {
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QLabel")))
            if (static_cast<QLabel*>(w)->text().contains(texto)) return true;
        return false;
    }

    std::shared_ptr<AppController> app = std::make_shared<AppController>();
    std::shared_ptr<Permissoes> permissoes = std::make_shared<Permissoes>();
    // Must stay above `sinc`: members are initialised in the order they are declared, and the
    // service is built from this repository.
    std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos = std::make_shared<BalancoEstoqueRepositoryLocal>();
    std::shared_ptr<BalancoEstoqueSincService> sinc = std::make_shared<BalancoEstoqueSincService>(balancos, buscaPelos({}));
};

// The home's "Balanço de estoque" lists the counts of the last three months, pending and
// finished, each with its badge; a count of 100 days ago is left out.
TEST_F(BalancoEstoquePagesTest, TheHomeOpensTheListOfTheLastThreeMonthsWithTheirBadges) {
    pendenteGravado(1);
    // A hundred days is more than any three months, so this one must not appear.
    pendenteGravado(100);
    BalancoEstoqueBuscaPage* page = abrirLista();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(linhasDe(page->lista()), 1);
    // The stored count names no group, which the list words as all of them.
    EXPECT_EQ(tile(page->lista(), 0).title, QStringLiteral("Grupos: Todos os grupos selecionados"));
    EXPECT_EQ(tile(page->lista(), 0).badge, QStringLiteral("Pendente"));
    // Both statuses start ticked, 0 for pending and 1 for finished, so neither kind is hidden
    // until the user filters.
    EXPECT_EQ(page->status()->itensSelecionados(), (QList<int>{0, 1}));
    // The period ends at the last millisecond of its day, so a count created late on that day is
    // still found.
    EXPECT_EQ(page->periodo()->fimDaConsulta()->time(), QTime(23, 59, 59, 999));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("balancos_estoque_lista"));
}

// A count taken on screen: one product with its quantity typed before its barcode and then
// Enter with no field focused, two by hand, the uncounted one zeroed, the differences shown
// in colour and the count finished: the list's badge turns "Finalizado" and each counted
// product's stock is its counted total; the other group's product is untouched.
TEST_F(BalancoEstoquePagesTest, ACountIsTakenZeroedAndFinishedThroughItsSteps) {
    BalancoEstoqueBuscaPage* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    BalancoEstoqueCadastroPage* page = novaContagem(QStringLiteral("Mercearia"));
    ASSERT_NE(page, nullptr);
    // The add panel is only visible on a wide window, and all that follows types into it.
    ASSERT_TRUE(page->larga());
    AdicionarItemBalancoEstoqueWidget* painel = page->painel();
    // Before anything is added the quantity is 0; after an addition it goes to 1, as checked
    // further down.
    EXPECT_EQ(painel->campoQuantidade()->text(), QStringLiteral("0"));

    // The quantity and "*" typed in the search field, then the barcode: Enter there picks the
    // product, the focus leaves the fields, and Enter then adds it.
    ScreenTest::click(painel->campoBusca());
    ScreenTest::type(painel->campoBusca(), QStringLiteral("3*"));
    // The "*" sends what stands before it to the quantity and empties the search, leaving the
    // field free for the code.
    EXPECT_EQ(painel->campoQuantidade()->text(), QStringLiteral("3"));
    EXPECT_EQ(painel->campoBusca()->text(), QString());
    // One single match is what lets Enter choose without doubt; a failure here points at the data
    // and not at the keys.
    ASSERT_EQ(page->controller().getSuggestions(QStringLiteral("7891000100103")).size(), 1);
    ScreenTest::type(painel->campoBusca(), QStringLiteral("7891000100103"));
    EXPECT_EQ(painel->campoBusca()->text(), QStringLiteral("7891000100103"));
    EXPECT_TRUE(painel->campoBusca()->hasFocus());
    ScreenTest::press(painel->campoBusca(), Qt::Key_Return);
    // The product must be in place before the second Enter, which would otherwise find nothing to
    // add.
    ASSERT_TRUE(ScreenTest::waitFor([painel] { return painel->produto().has_value(); }));
    EXPECT_TRUE(ScreenTest::waitFor([painel] { return painel->hasFocus(); })) << "no field keeps the focus";
    ScreenTest::press(painel, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return contados(page) == QStringList{QStringLiteral("arroz=3")}; }));
    // Back to 1 and not to the 3 just used, so a quantity typed for one product does not carry
    // over to the next.
    EXPECT_EQ(painel->campoQuantidade()->text(), QStringLiteral("1"));

    // A reader with no field focused: the quantity, then the description, then Enter.
    lerSemFoco(painel, QStringLiteral("5*"));
    EXPECT_EQ(painel->campoQuantidade()->text(), QStringLiteral("5"));
    // Sent without a quantity of its own, so it must be added with the 5 read just before.
    lerSemFoco(painel, QStringLiteral("Feijão"));
    ScreenTest::press(painel, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return contados(page).size() == 2; }));
    // Quantity and description in one reading: the part before "*" gives 5, the rest is searched,
    // and lower case still finds "Açúcar".
    lerSemFoco(painel, QStringLiteral("5*açúcar"));
    ScreenTest::press(painel, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([page] {
        return contados(page) == (QStringList{QStringLiteral("arroz=3"), QStringLiteral("feijao=5"), QStringLiteral("acucar=5")});
    }));
    EXPECT_EQ(page->listagem()->linhas().size(), 3);
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("balanco_estoque_contagem"));

    // Óleo holds stock and was not counted: it is listed, and zeroed.
    continuar();
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("BalancoEstoqueSemContagemPage")), nullptr);
    // Only the chosen group may be named here, since it limits which products are looked for.
    ASSERT_TRUE(ScreenTest::waitFor([] { return mostra(QStringLiteral("Grupos: Mercearia.")); }));
    auto* semContagem = ScreenTest::find<DefaultListView>(QStringLiteral("ListaProdutosSemContagem"));
    // One row: água holds stock and was not counted either, but it belongs to the other group.
    ASSERT_TRUE(ScreenTest::waitFor([semContagem] { return semContagem->model()->rowCount() == 1; }));
    EXPECT_EQ(tile(semContagem, 0).title, QStringLiteral("Óleo"));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("balanco_estoque_sem_contagem"));
    // The answer is registered before the click that raises the question.
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("ZERAR"))); });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnZerarTodos")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return mostra(QStringLiteral("Todos os produtos foram contabilizados.")); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnContinuarSemContagem")));

    // The differences: losses first, in red; the surplus in dark blue; none in the text colour.
    auto* quebra = ScreenTest::shownWhen<BalancoEstoqueQuebraPage>(QStringLiteral("BalancoEstoqueQuebraPage"),
                                                                 [](BalancoEstoqueQuebraPage* p) { return p->lista()->model()->rowCount() == 4; });
    ASSERT_NE(quebra, nullptr);
    QStringList diferencas;
    // Each row is joined into one text with its colour, so a wrong order, sign, unit or colour
    // shows in a single comparison.
    for (int i = 0; i < 4; ++i) {
        const DefaultListTile t = tile(quebra->lista(), i);
        diferencas << t.title + u' ' + t.trailing + u' ' + t.trailingColor.name() + u' ' + t.trailingSubtitle;
    }
    // The difference is counted minus held: 3 - 10 = -7, 0 - 6 = -6, 5 - 2 = 3, 5 - 5 = 0. Açúcar
    // comes last although 0 is less than 3, so this is not a plain sort by value.
    EXPECT_EQ(diferencas, (QStringList{QStringLiteral("Arroz -7 UN #d32f2f Estoque:  10  >  3 UN"),
                                       QStringLiteral("Óleo -6 UN #d32f2f Estoque:  6  >  0 UN"),
                                       QStringLiteral("Feijão 3 UN #1565c0 Estoque:  2  >  5 UN"),
                                       QStringLiteral("Açúcar 0 UN #1f2328 Estoque:  5  >  5 UN")}));
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("balanco_estoque_resumo"));
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("FINALIZAR"))); });
    // The second dialog of the same click: the question comes first, and this message only after
    // the count was written.
    ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* ok) {
        EXPECT_TRUE(mostra(QStringLiteral("Balanço de estoque finalizado com sucesso!")));
        ScreenTest::click(ok);
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFinalizarBalanco")));

    // Comparing with `lista` shows that the steps closed back to the same list page, not to a new
    // one opened on top.
    ASSERT_TRUE(ScreenTest::waitFor([lista] { return ScreenTest::find(QStringLiteral("BalancoEstoqueBuscaPage")) == lista && linhasDe(lista->lista()) == 1; }))
        << ScreenTest::saveScreenshot(QStringLiteral("balanco_estoque_depois_de_finalizar")).toStdString();
    EXPECT_EQ(tile(lista->lista(), 0).badge, QStringLiteral("Finalizado"));
    EXPECT_EQ(tile(lista->lista(), 0).title, QStringLiteral("Grupos: Mercearia"));
    EXPECT_EQ(tile(lista->lista(), 0).note, QStringLiteral("Usuário: Ana"));
    // Exactly one entry also shows that finishing updated the count and did not leave a second,
    // pending one behind.
    EXPECT_EQ(statusGravados(), QStringList{QStringLiteral("1")});
    // Each counted product takes its counted total, whatever it held before; óleo is 0 because it
    // was zeroed, not because it was skipped.
    EXPECT_DOUBLE_EQ(estoque("arroz"), 3);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 5);
    EXPECT_DOUBLE_EQ(estoque("acucar"), 5);
    EXPECT_DOUBLE_EQ(estoque("oleo"), 0);
    // Its group was not part of the count, so the 4 from the seed must still be there.
    EXPECT_DOUBLE_EQ(estoque("agua"), 4);
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("balancos_estoque_finalizado"));
}

// A refused "Salvar" from the unsaved-changes sheet keeps the count and its changes: the
// screen stays, and "Voltar" asks again before the lines are discarded.
TEST_F(BalancoEstoquePagesTest, ARefusedSaveLeavesTheChangesSoGoingBackStillAsks) {
    const QString id = pendenteGravado();
    BalancoEstoqueBuscaPage* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    BalancoEstoqueCadastroPage* page = abrirGravado(lista);
    ASSERT_NE(page, nullptr);
    ProdutoDto feijao = page->controller().getSuggestions(QStringLiteral("feijão")).first();
    // Adding a line is enough to make the form count as changed, which is what makes going back
    // ask.
    page->controller().adicionarProduto(feijao, 2);
    // Finished meanwhile elsewhere: the table now refuses to change it.
    db()->execute(QStringLiteral("UPDATE balanco_estoque SET status = 1 WHERE id_balanco_estoque = ?"), {id});

    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [](QWidget*) { ScreenTest::click(ScreenTest::find(QStringLiteral("Btn salvar"))); });
    // Answered only if the save was really tried and refused, so its text shows that the table's
    // own rule came through to the user.
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [](QWidget*) {
        EXPECT_TRUE(mostra(QStringLiteral("Não é possível alterar um balanço de estoque finalizado.")));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    });
    // This does not close the screen by itself: the page intercepts it and runs voltar(), which
    // opens the sheet.
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(ScreenTest::find(QStringLiteral("BalancoEstoqueCadastroPage")), page);
    EXPECT_TRUE(page->controller().formChanged);
    // The table says finished, but the controller must still hold its own pending state, or the
    // lines could no longer be edited or discarded knowingly.
    EXPECT_TRUE(page->controller().balancoAguardandoFinalizacao());

    // Without this flag the test would also pass if the screen simply closed and lost the lines
    // without asking.
    bool perguntou = false;
    ScreenTest::whenShown(QStringLiteral("FormConfirmationWidget"), [&perguntou](QWidget*) {
        perguntou = true;
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn descartar")));
    });
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([lista] { return ScreenTest::find(QStringLiteral("BalancoEstoqueBuscaPage")) == lista; }));
    EXPECT_TRUE(perguntou);
}

// Finishing asks a supervisor when the operator's stock changes are guarded: refused, nothing
// is written and the count stays open; authorised, it is finished.
TEST_F(BalancoEstoquePagesTest, FinishingAGuardedOperatorsCountWaitsForTheSupervisor) {
    // This permission turns the guard on: with it set, the operator's stock changes need a
    // supervisor.
    PermissoesDto guardado;
    guardado.validarAlteracaoEstoquePrecoVendaProduto = true;
    permissoes->row = guardado;
    bool autoriza = false;
    int pedidos = 0;
    // Stands in for the supervisor's dialog: an operator means authorised, an empty answer
    // refused. It captures the locals by reference, so changing `autoriza` between the passes
    // changes the answer.
    SolicitarPermissaoAdminDialog::setHandler([&](const SolicitacaoPermissaoAdmin&) -> QCoro::Task<std::optional<OperadorDto>> {
        ++pedidos;
        co_return autoriza ? std::optional<OperadorDto>(OperadorDto()) : std::nullopt;
    });
    const QString id = pendenteGravado();
    BalancoEstoqueBuscaPage* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(abrirGravado(lista), nullptr);
    // Every other product of every group holds stock: "Continuar" lists them; "PULAR" skips them.
    continuar();
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("BalancoEstoqueSemContagemPage")), nullptr);
    // The button can be found while still hidden, so both its presence and its visibility are
    // waited for before the click.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("BtnPularSemContagem")) && ScreenTest::find(QStringLiteral("BtnPularSemContagem"))->isVisible(); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnPularSemContagem")));
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("BalancoEstoqueQuebraPage")), nullptr);
    // The refused pass comes first and must leave the differences step open, since the second pass
    // clicks the same button without going back to it.
    for (const bool supervisor : {false, true}) {
        SCOPED_TRACE(supervisor);
        autoriza = supervisor;
        ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("FINALIZAR"))); });
        // The success message belongs to the authorised pass alone, so its handler is registered
        // only there.
        if (supervisor)
            ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* ok) { ScreenTest::click(ok); });
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFinalizarBalanco")));
        ASSERT_TRUE(ScreenTest::settle());
    }
    // One request for each attempt: a refusal is not remembered, and the second try asks again.
    EXPECT_EQ(pedidos, 2);
    EXPECT_TRUE(ScreenTest::waitFor([lista] {
        return ScreenTest::find(QStringLiteral("BalancoEstoqueBuscaPage")) == lista && tile(lista->lista(), 0).badge == QStringLiteral("Finalizado");
    }));
    // The stored line counted 9 of the 10 held.
    EXPECT_DOUBLE_EQ(estoque("arroz"), 9);
    EXPECT_DOUBLE_EQ(estoque("feijao"), 2) << "skipped: no adjustment";
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT status FROM balanco_estoque WHERE id_balanco_estoque = ?"), {id}).first().first().toInt(), 1);
}

// With the centralised base on, a finishing it never answers ends at the client's time-out
// with its message; nothing is written and the count stays pending, open on the screen.
TEST_F(BalancoEstoquePagesTest, AFinishingTheCentralisedBaseNeverAnswersWritesNothing) {
    const QString id = pendenteGravado();
    db()->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1"));
    // As in the set-up, the table was changed directly, so the store must be read again to see
    // that the base is on.
    store.fromDto(*baseRepository->get());
    LoopbackResponse retida;
    // A held answer is neither a refusal nor a dropped connection: the request is accepted and
    // then left waiting.
    retida.held = true;
    base.scriptOnce(QStringLiteral("POST"), QStringLiteral("balancoEstoque/finalizar"), {retida});
    BalancoEstoqueBuscaPage* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    BalancoEstoqueCadastroPage* page = abrirGravado(lista);
    ASSERT_NE(page, nullptr);
    // Set by hand so that the check at the end means something: the failed finishing must not
    // clear it.
    page->controller().formChanged = true;
    // The page goes on owning the controller. The deleter that does nothing lets the route receive
    // a shared_ptr without ever freeing it, which holds only while the page stays beneath the
    // step.
    const QVariantMap argumentos{{QStringLiteral("cadastro"), QVariant::fromValue(std::shared_ptr<BalancoEstoqueCadastroController>(
                                                                  &page->controller(), [](BalancoEstoqueCadastroController*) {}))}};
    // Opens the differences step directly, passing over the uncounted products, which do not
    // matter here.
    Modular::instance().pushNamed(QStringLiteral("/estoque/balanco_estoque/balanco_estoque_quebra_estoque"), argumentos);
    ASSERT_NE(ScreenTest::shownWhen<QWidget>(QStringLiteral("BalancoEstoqueQuebraPage")), nullptr);
    QString erro;
    ScreenTest::whenShown(QStringLiteral("ConfirmDialog"), [](QWidget*) { ScreenTest::click(ScreenTest::findButton(QStringLiteral("FINALIZAR"))); });
    // The dialog is closed whatever it says, but `erro` is filled only by the time-out message, so
    // another error makes the wait below fail.
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&erro](QWidget*) {
        if (mostra(QStringLiteral("Tempo limite de conexão excedido."))) erro = QStringLiteral("Tempo limite de conexão excedido.");
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    });
    // Shortened only now: the lists and the form read the base too, and on a loaded machine an
    // answer that does come may take longer than the shortened limit.
    BaseCentralizadaApi::setTimeoutMs(300);
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFinalizarBalanco")));
    ASSERT_TRUE(ScreenTest::waitFor([&erro] { return !erro.isEmpty(); }));
    // The held answer is let go only after the time-out was seen, so the checks below also cover
    // one that comes too late.
    cloud.releaseHeldAnswers();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_NE(ScreenTest::find(QStringLiteral("BalancoEstoqueQuebraPage")), nullptr) << "the step stays open";
    EXPECT_TRUE(page->controller().balancoAguardandoFinalizacao());
    EXPECT_TRUE(page->controller().formChanged);
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT status FROM balanco_estoque WHERE id_balanco_estoque = ?"), {id}).first().first().toInt(), 0);
    // The adjustments are checked apart from the status and the stock, since a finishing that
    // stopped halfway could leave some behind.
    EXPECT_EQ(linhas(QStringLiteral("prod_ajuste_estoque")), 0);
    // Still the 10 from the seed, not the 9 in the count.
    EXPECT_DOUBLE_EQ(estoque("arroz"), 10);
}

// A pending count opened from the list can be deleted after "EXCLUIR": its row goes and the
// count is stored deleted; a new count has no delete button.
TEST_F(BalancoEstoquePagesTest, AnOpenedPendingCountIsDeletedAndLeavesTheList) {
    const QString id = pendenteGravado();
    BalancoEstoqueBuscaPage* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    BalancoEstoqueCadastroPage* aberta = abrirGravado(lista);
    ASSERT_NE(aberta, nullptr);
    // Looked up inside the page, where the button exists for every count; what changes is whether
    // it is visible.
    ASSERT_TRUE(aberta->findChild<QWidget*>(QStringLiteral("BtnExcluirBalanco"))->isVisible());
    ScreenTest::whenShown(QStringLiteral("btn confirmar"), [](QWidget* confirmar) {
        EXPECT_TRUE(mostra(QStringLiteral("Excluir o balanço de estoque?")));
        ScreenTest::click(confirmar);
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnExcluirBalanco")));
    // Both conditions matter: the screen must have closed back to the same list, and the row must
    // be gone without the user searching again.
    ASSERT_TRUE(ScreenTest::waitFor([lista] {
        return ScreenTest::find(QStringLiteral("BalancoEstoqueBuscaPage")) == lista && linhasDe(lista->lista()) == 0;
    }));
    // The row itself stays in the table and only its deletion date is filled, so the query yields
    // 1 and not an empty result.
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT data_hora_deletado IS NOT NULL FROM balanco_estoque WHERE id_balanco_estoque = ?"), {id})
                  .first()
                  .first()
                  .toInt(),
              1);
    BalancoEstoqueCadastroPage* nova = novaContagem(QStringLiteral("Mercearia"));
    ASSERT_NE(nova, nullptr);
    // Nothing was opened from the list this time, so the button is there but hidden.
    EXPECT_FALSE(nova->findChild<QWidget*>(QStringLiteral("BtnExcluirBalanco"))->isVisible());
}

// The panel's checks before a line goes in: a quantity above 10000 asks "Quantidade muito
// alta!"; a product of a group the count does not cover asks "Grupo não selecionado!" once;
// declining either adds nothing; a code that finds nothing is "Produto não informado.".
TEST_F(BalancoEstoquePagesTest, TheAddPanelAsksAboutHighQuantitiesAndOtherGroupsOnce) {
    ASSERT_NE(abrirLista(), nullptr);
    BalancoEstoqueCadastroPage* page = novaContagem(QStringLiteral("Mercearia"));
    ASSERT_NE(page, nullptr);
    AdicionarItemBalancoEstoqueWidget* painel = page->painel();
    // One addition tried through the panel. `linhas` is the total in the count afterwards, not
    // what this case adds.
    struct Caso {
        const char* descricao;
        QString quantidade;
        QString produto;
        QString pergunta;  // empty: none
        bool aceita;
        qsizetype linhas;
    };
    // The cases share one count and depend on their order. The limit is inclusive, so 10000 passes
    // and 10000,5, with its decimal comma, asks. Declining água leaves the group unaccepted, so it
    // asks again; accepting it settles the matter, and the fifth case adds a third line without a
    // question.
    const std::vector<Caso> casos{
        {"10000 is added at once", QStringLiteral("10000"), QStringLiteral("Arroz"), {}, true, 1},
        {"10000,5 asks and is declined", QStringLiteral("10000,5"), QStringLiteral("Arroz"), QStringLiteral("Quantidade muito alta!"), false, 1},
        {"another group asks and is declined", QStringLiteral("1"), QStringLiteral("Água"), QStringLiteral("Grupo não selecionado!"), false, 1},
        {"another group asks and is accepted", QStringLiteral("1"), QStringLiteral("Água"), QStringLiteral("Grupo não selecionado!"), true, 2},
        {"the same product again does not ask", QStringLiteral("1"), QStringLiteral("Água"), {}, true, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // Stays empty when nothing is asked, which is exactly what the cases without a question
        // expect.
        QString perguntado;
        if (!caso.pergunta.isEmpty())
            ScreenTest::whenShown(QStringLiteral("btn confirmar"), [&perguntado, caso](QWidget* confirmar) {
                // Any other question is recorded as "<other>", so the wrong dialog fails the
                // comparison instead of passing for the right one.
                perguntado = mostra(caso.pergunta) ? caso.pergunta : QStringLiteral("<other>");
                if (caso.aceita)
                    ScreenTest::click(confirmar);
                else
                    Navigator::instance().topDialog()->closeRoute();
            });
        // The product is handed to the panel directly, since this test is about the checks made on
        // adding and not about the search.
        painel->onSelectProduto(page->controller().getSuggestions(caso.produto).first());
        painel->campoQuantidade()->setText(caso.quantidade);
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn adicionar produto balanco")));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(perguntado, caso.pergunta);
        EXPECT_EQ(page->controller().itensAdicionados().size(), caso.linhas);
        // Leaves the panel without a product, so a declined one cannot be added by the next case.
        painel->onClearProduto();
    }
    QString erro;
    ScreenTest::whenShown(QStringLiteral("ErrorDialog"), [&erro](QWidget*) {
        if (mostra(QStringLiteral("Produto não informado."))) erro = QStringLiteral("Produto não informado.");
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    });
    // A code that matches no product, so the Enter that follows has nothing to add.
    lerSemFoco(painel, QStringLiteral("0000000000000"));
    ScreenTest::press(painel, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(erro, QStringLiteral("Produto não informado."));
    EXPECT_EQ(painel->campoBusca()->text(), QStringLiteral("0000000000000")) << "the code read stays";
}

// A key a field took for itself is no key of the panel's: after the quantity is typed in its
// field and the focus leaves the fields, a reader's code arrives whole, its first digit too.
TEST_F(BalancoEstoquePagesTest, AReadersFirstKeyAfterTypingInAFieldIsKept) {
    ASSERT_NE(abrirLista(), nullptr);
    BalancoEstoqueCadastroPage* page = novaContagem(QStringLiteral("Mercearia"));
    ASSERT_NE(page, nullptr);
    AdicionarItemBalancoEstoqueWidget* painel = page->painel();
    ScreenTest::click(painel->campoQuantidade());
    // With the old text selected, the "2" replaces it; otherwise the digit would join what was
    // there and give another quantity.
    painel->campoQuantidade()->selectAll();
    ScreenTest::type(painel->campoQuantidade(), QStringLiteral("2"));
    EXPECT_EQ(painel->campoQuantidade()->text(), QStringLiteral("2"));
    painel->setFocus();
    ASSERT_TRUE(ScreenTest::settle());
    // The focus has to be on the panel before the code is typed, or the keys would still go to the
    // quantity field.
    ASSERT_TRUE(painel->hasFocus());
    ScreenTest::type(painel, QStringLiteral("7891000100103"));
    // The whole code is compared, because losing just its first digit would leave something that
    // looks like a reading but matches nothing.
    EXPECT_EQ(painel->campoBusca()->text(), QStringLiteral("7891000100103"));
    ScreenTest::press(painel, Qt::Key_Return);
    // The 2 typed in the field is the quantity used, so moving the focus did not set it back.
    EXPECT_TRUE(ScreenTest::waitFor([page] { return contados(page) == QStringList{QStringLiteral("arroz=2")}; }));
}

// Touching a counted line leaves the keys with the panel: what is typed next still goes into
// the search, never into the list of lines.
TEST_F(BalancoEstoquePagesTest, TouchingACountedLineKeepsTheKeysForThePanel) {
    ASSERT_NE(abrirLista(), nullptr);
    BalancoEstoqueCadastroPage* page = novaContagem(QStringLiteral("Mercearia"));
    ASSERT_NE(page, nullptr);
    AdicionarItemBalancoEstoqueWidget* painel = page->painel();
    // Added through the controller, as the test needs a line to touch and not the way it got
    // there.
    page->controller().adicionarProduto(page->controller().getSuggestions(QStringLiteral("arroz")).first(), 1);
    // The focus starts in the search field, so it is the touch below that could take it away.
    ScreenTest::click(painel->campoBusca());
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::clickRow(page->listagem()->lista(), page->listagem()->lista()->model()->index(0, 0));
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Typed into whatever holds the focus after the touch, as a keyboard would. If the list had
    // taken it, the letters would go there and the search field would stay empty.
    ScreenTest::type(QApplication::focusWidget(), QStringLiteral("Feij"));
    EXPECT_EQ(painel->campoBusca()->text(), QStringLiteral("Feij"));
}

}  // namespace balanco_estoque_pages_test
