/*
 * Checks the city search at two levels over a table filled with the shipped municipalities:
 * `CidadesTest` calls the list controller directly, while `CidadeBuscaPageTest` drives the page
 * through the router in a main window. The page tests queue their steps with `naPagina` before
 * starting the navigation that shows the page, because the test then waits until the picker has
 * closed. Expected totals and leading rows come from the shipped data, so a change in that data
 * changes them as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"
#include "app/modules/cidade/pages/busca/cidade_busca_page.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/data_loader/cidade_data_loader.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/modules/configuracoes/testdata/configuracoes_screen_test.h"
#include "testing/flow_testing.h"

namespace cidade_busca_page_test {

using ListaController = cidade_busca_page::CidadeBuscaController;

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Renders each record as name and state, so a single comparison checks the order and also tells
// namesakes apart, such as "Água Boa - MG" and "Água Boa - MT".
QStringList nomes(const QList<CidadeDto>& cidades) {
    QStringList found;
    for (const CidadeDto& cidade : cidades) found << cidade.descricao + QStringLiteral(" - ") + cidade.siglaEstado;
    return found;
}

// The city table with every municipality the application ships.
class CidadesTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {CidadeRepositoryLocal::create};
        return s;
    }
    // The base class goes first, since `db()` is used right after it. The insert scripts are
    // gathered into one batch and committed together. This runs again for each test, so a test may
    // change rows without affecting the next.
    void SetUp() override {
        DatabaseTest::SetUp();
        Batch batch;
        for (const auto& script : CidadeDataLoader::getScriptsInsertCidadesFromCsvFile())
            batch.execute(script.sql, script.arguments);
        db()->commit(batch);
    }

    // Built by hand, without the injector. The page tests inherit it, but the pages they open get
    // their controller from the city module's bindings.
    ListaController lista{std::make_shared<CidadeService>(std::make_shared<CidadeRepositoryLocal>())};
};

// Both the typed text and the names are folded before they are compared, so "SÃO PAULO" and "São
// Páulo" both search for "sao paulo". The outer blanks of "  campinas do " are trimmed but the
// inner one counts, which is why "Campinas - SP" is missing from that case.
TEST_F(CidadesTest, TheSearchFindsNamesWhateverTheirCaseAndAccentsAndStates) {
    const struct {
        QString texto;
        QStringList primeiras;  // the first rows, in order
    } casos[] = {
        {QStringLiteral("sao paulo"),
         {"São Paulo - SP", "São Paulo das Missões - RS", "São Paulo de Olivença - AM", "São Paulo do Potengi - RN"}},
        {QStringLiteral("SÃO PAULO"), {"São Paulo - SP", "São Paulo das Missões - RS"}},
        {QStringLiteral("São Páulo"), {"São Paulo - SP"}},
        {QStringLiteral("campinas"), {"Campinas - SP", "Campinas do Piauí - PI", "Campinas do Sul - RS"}},
        {QStringLiteral("agua b"), {"Água Boa - MG", "Água Boa - MT", "Água Branca - AL", "Água Branca - PB"}},
        {QStringLiteral("  campinas do "), {"Campinas do Piauí - PI", "Campinas do Sul - RS"}},
    };
    const QList<CidadeDto> todas = lista.fetch();
    for (const auto& caso : casos) {
        const QStringList achadas = nomes(lista.where(todas, caso.texto));
        // Only the leading rows are compared, because a text may match anywhere in a name and
        // further cities can follow. With too few rows found, `mid` returns a shorter list and the
        // comparison fails.
        EXPECT_EQ(achadas.mid(0, caso.primeiras.size()), caso.primeiras) << caso.texto.toStdString();
    }
    // A city's IBGE code is not its name.
    EXPECT_TRUE(lista.where(todas, QStringLiteral("3509502")).isEmpty());

    // The state's abbreviation counts too: every city of São Paulo, and the few elsewhere
    // whose names hold "sp", in name order.
    const QList<CidadeDto> sp = lista.where(todas, QStringLiteral("sp"));
    // SQLite's LIKE ignores the case of ASCII letters, so this query counts the same cities as the
    // in-memory search: those of the state plus those with "sp" anywhere in the name, each counted
    // once.
    EXPECT_EQ(sp.size(), count("SELECT COUNT(*) FROM cidade WHERE sigla_estado = 'SP' OR descricao LIKE '%sp%'"));
    EXPECT_EQ(nomes(sp).mid(0, 2), (QStringList{"Adamantina - SP", "Adolfo - SP"}));
    const QList<CidadeDto> a = lista.where(todas, QStringLiteral("a"));
    EXPECT_EQ(nomes(a).mid(0, 2), (QStringList{"Abadia de Goiás - GO", "Abadia dos Dourados - MG"}));
    EXPECT_TRUE(nomes(a).contains("Abaeté - MG"));
    EXPECT_TRUE(nomes(a).contains("Xambioá - TO")) << "no page limit";
}

TEST_F(CidadesTest, TheListHoldsEveryCityByNameAndABlankTextKeepsTheRecordsAtHand) {
    const QList<CidadeDto> abertura = lista.fetch();
    ASSERT_EQ(abertura.size(), 5571);
    EXPECT_EQ(nomes(abertura).mid(0, 3),
              (QStringList{"Abadia de Goiás - GO", "Abadia dos Dourados - MG", "Abadiânia - GO"}));
    EXPECT_EQ(nomes(abertura).last(), QStringLiteral("Zortéa - SC"));
    // Names that differ only in accents or case sit side by side.
    const qsizetype agua = nomes(abertura).indexOf(QStringLiteral("Água Boa - MG"));
    // The window starts two rows before "Água Boa - MG". Folded, the names run "agronomica", "agua
    // azul do norte", "agua boa", whereas comparing raw characters would put "Á" after "Z". The
    // two namesakes are then ordered by state, MG before MT.
    EXPECT_EQ(nomes(abertura).mid(agua - 2, 4),
              (QStringList{"Agronômica - SC", "Água Azul do Norte - PA", "Água Boa - MG", "Água Boa - MT"}));
    // A one-city list shows that a blank text gives back the records passed in; reading the table
    // again would return thousands.
    const QList<CidadeDto> umaSo = abertura.mid(3, 1);
    EXPECT_EQ(nomes(lista.where(umaSo, QStringLiteral("   "))), nomes(umaSo));
    EXPECT_EQ(nomes(lista.where(umaSo, QString())), nomes(umaSo));
}

// Characters that mean something to LIKE, GLOB or SQL are searched for literally, and no city name
// holds them, so each result is empty. The count afterwards shows that the table still has all its
// rows.
TEST_F(CidadesTest, TypedWildcardsAndQuotesMatchOnlyThemselvesAndDeletedCitiesStayOut) {
    const QList<CidadeDto> todas = lista.fetch();
    for (const QString& texto : {QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("*"), QStringLiteral("?"),
                                 QStringLiteral("["), QStringLiteral("\\"), QStringLiteral("'; DROP TABLE cidade; --")}) {
        EXPECT_TRUE(lista.where(todas, texto).isEmpty()) << texto.toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM cidade"), 5571);
    // Deleting a city only stamps its row. The list has to be fetched again to see it, since
    // `todas` was read before the update; São Paulo then drops out and the next match moves up to
    // first place.
    db()->execute("UPDATE cidade SET data_hora_deletado = '2026-01-02T10:00:00.000' WHERE codigo_cidade = 3550308");
    EXPECT_EQ(nomes(lista.where(lista.fetch(), QStringLiteral("sao paulo"))).mid(0, 1), QStringList{"São Paulo das Missões - RS"});
}

// The application's routes to the city list: the settings module under a root that binds
// the application controller, shown in a main window.
class CidadeBuscaPageTest : public ConfiguracoesScreenTest<CidadesTest> {
protected:
    // Runs `action` on the next city page once its first rows are on screen.
    static void naPagina(std::function<void(CidadeBuscaPage*)> action) {
        // The page closed last stays until the event loop deletes it.
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("CidadeBuscaPage")) == nullptr; }));
        // The callback runs later, when the navigation started after this call shows the page, so
        // it keeps its own copy of `action`.
        ScreenTest::whenShown(QStringLiteral("CidadeBuscaPage"), [action](QWidget*) {
            CidadeBuscaPage* page = paginaAberta();
            ASSERT_NE(page, nullptr);
            action(page);
        });
    }
    // The page shown now, once its rows are in.
    static CidadeBuscaPage* paginaAberta() {
        // Being shown is not enough: the wait also needs this city's row to be in the list, so
        // callers can search and tap at once.
        CidadeBuscaPage* page = ScreenTest::shownWhen<CidadeBuscaPage>(
            QStringLiteral("CidadeBuscaPage"),
            [](CidadeBuscaPage* shown) { return shown->indexOfKey(QStringLiteral("Cidade 5200050")).isValid(); });
        // An ASSERT returns without a value and cannot be used in a function that returns a
        // pointer, so callers check for null themselves.
        EXPECT_NE(page, nullptr);
        return page;
    }
    static QStringList linhas(CidadeBuscaPage* page) { return nomes(page->filtered()); }
};

// Visits the picker three times with the same `busca`: a first choice, a second that replaces it,
// and a visit that ends without one. Each visit queues its steps before `select()` opens the page;
// in the other order nothing would be there to close it while the test waits.
TEST_F(CidadeBuscaPageTest, ChoosingACityHandsItToTheSearchBoxAndLeavingWithoutOneKeepsTheChoice) {
    CidadeBuscaController busca;
    naPagina([](CidadeBuscaPage* page) {
        EXPECT_TRUE(page->searchBar()->isOpen());
        EXPECT_TRUE(page->searchBar()->field()->hasFocus()) << "the operator types at once";
        ScreenTest::saveScreenshot(QStringLiteral("cidade_busca_1366x768"));
        buscar(page, QStringLiteral("sao paulo"));
        EXPECT_EQ(linhas(page).mid(0, 2), (QStringList{"São Paulo - SP", "São Paulo das Missões - RS"}));
        ScreenTest::saveScreenshot(QStringLiteral("cidade_busca_sao_paulo"));
        tocar(page, QStringLiteral("Cidade 3550308"));
    });
    ScreenTest::await(busca.select());
    ASSERT_NE(busca.cidade(), nullptr);
    EXPECT_EQ(busca.cidade()->display(), QStringLiteral("São Paulo-SP"));
    EXPECT_EQ(busca.cidade()->codCidade, 3550308);
    // An id shows that the whole stored record came back, not just the name and code seen in the
    // list.
    EXPECT_FALSE(busca.cidade()->base->id.isEmpty());
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/"));

    naPagina([](CidadeBuscaPage* page) {
        buscar(page, QStringLiteral("Três Corações"));
        EXPECT_EQ(linhas(page), QStringList{"Três Corações - MG"});
        buscar(page, QStringLiteral("campinas"));
        EXPECT_EQ(linhas(page).mid(0, 1), QStringList{"Campinas - SP"});
        tocar(page, QStringLiteral("Cidade 3509502"));
    });
    ScreenTest::await(busca.select());
    EXPECT_EQ(busca.cidade()->display(), QStringLiteral("Campinas-SP"));

    naPagina([](CidadeBuscaPage* page) {
        buscar(page, QStringLiteral("zzz"));
        EXPECT_TRUE(linhas(page).isEmpty());
        // The operator closes the search and leaves with the bar's back button, choosing nothing.
        ScreenTest::click(ScreenTest::find(QStringLiteral("Btn limpar busca")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("AppBarBack")));
    });
    ScreenTest::await(busca.select());
    ASSERT_NE(busca.cidade(), nullptr);
    EXPECT_EQ(busca.cidade()->display(), QStringLiteral("Campinas-SP")) << "leaving without a choice changes nothing";
}

TEST_F(CidadeBuscaPageTest, TheListOpensTheRegistrationOfATappedOrNewCityAndOnlyAdministratorsAdd) {
    window->resize(ScreenTest::kPortrait);
    // This route opens the list with `selecionar` false, so tapping a city leads to its
    // registration instead of closing the page with a choice.
    Modular::instance().pushReplacementNamed(QStringLiteral("/configuracoes/cidade/"));
    CidadeBuscaPage* page = paginaAberta();
    ASSERT_NE(page, nullptr);
    buscar(page, QStringLiteral("rio de janeiro"));
    ASSERT_TRUE(page->indexOfKey(QStringLiteral("Cidade 3304557")).isValid());
    ScreenTest::saveScreenshot(QStringLiteral("cidade_busca_portrait"));

    // Each registration page is left at once, with what its code field shows.
    QStringList abertas;
    // Must be called before each action that opens a registration page, as it prepares for the
    // next one shown. It records the route and the code field, for example
    // "/configuracoes/cidade/atualizar 3304557"; a new city has no code, so its entry ends in a
    // blank.
    const auto registrarEVoltar = [this, &abertas] {
        ScreenTest::whenShown(QStringLiteral("CidadeCadastroPage"), [this, &abertas](QWidget* cadastro) {
            ASSERT_TRUE(ScreenTest::waitFor([cadastro] { return showsItsFields(cadastro); }));
            abertas << window->currentPageName() + QStringLiteral(" ") +
                           ScreenTest::find<QLineEdit>(QStringLiteral("Código IBGE"))->text();
            Navigator::instance().pop();
        });
    };
    registrarEVoltar();
    tocar(page, QStringLiteral("Cidade 3304557"));
    ASSERT_TRUE(ScreenTest::waitFor([&abertas] { return abertas.size() == 1; }));
    registrarEVoltar();
    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ASSERT_TRUE(ScreenTest::waitFor([&abertas] { return abertas.size() == 2; }));
    EXPECT_EQ(abertas, (QStringList{"/configuracoes/cidade/atualizar 3304557", "/configuracoes/cidade/adicionar "}));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return window->currentPageName() == QStringLiteral("/configuracoes/cidade/"); }));

    // The route reads whether the operator is an administrator when it builds the page, so the
    // list is opened anew after the operator changes.
    app->setOperador(operadorLogado(QStringLiteral("Ana"), EnumFuncaoOperador::caixa));
    Modular::instance().pushReplacementNamed(QStringLiteral("/configuracoes/cidade/buscar"));
    // First the old page's button has to disappear. The check is repeated once the new page has
    // its rows, because a missing button proves nothing before that page is up.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("FAB")) == nullptr; }));
    ASSERT_NE(paginaAberta(), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("FAB")), nullptr);
}

// Every city is in the list: it scrolls to the last one, and each letter typed filters them
// all at once.
TEST_F(CidadeBuscaPageTest, AllTheCitiesScrollAndEachLetterTypedFiltersThemAll) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/configuracoes/cidade/"));
    CidadeBuscaPage* page = paginaAberta();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->view()->model()->rowCount(), 5571);
    page->view()->scrollToBottom();
    // The point is measured up from the bottom of the viewport, so with the list scrolled to its
    // end it falls on the last row whatever the window's height.
    const QModelIndex last = page->view()->indexAt(QPoint(10, page->view()->viewport()->height() - 71 - 5));
    EXPECT_EQ(last.data().toString(), QStringLiteral("Zortéa"));
    ScreenTest::saveScreenshot(QStringLiteral("cidade_busca_end"));
    page->view()->scrollToTop();

    // The letters add up in the field: "c", "ca", "cam" and so on to "campo G". "Abaiara - CE"
    // matches the first step by its state alone. The blank after "campo" is trimmed from the
    // search, so the count stays at 62.
    const struct {
        QString letra;
        int linhas;
        QStringList primeiras;
    } passos[] = {
        {QStringLiteral("c"), 2189, {"Abaiara - CE", "Abdon Batista - SC"}},
        {QStringLiteral("a"), 916, {"Abre Campo - MG", "Acaiaca - MG"}},
        {QStringLiteral("m"), 120, {"Abre Campo - MG", "Américo de Campos - SP"}},
        {QStringLiteral("p"), 84, {"Abre Campo - MG", "Américo de Campos - SP"}},
        {QStringLiteral("o"), 62, {"Abre Campo - MG", "Américo de Campos - SP"}},
        {QStringLiteral(" "), 62, {"Abre Campo - MG", "Américo de Campos - SP"}},
        {QStringLiteral("G"), 4, {"Campo Grande - AL", "Campo Grande - MS"}},
    };
    QLineEdit* field = page->searchBar()->field();
    for (const auto& passo : passos) {
        // The letter travels as the event's text, so no key code is needed. The rows are checked
        // right after it without waiting, which requires the page to filter within the key event.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, passo.letra, Qt::NoModifier);
        SCOPED_TRACE(field->text().toStdString());
        EXPECT_EQ(page->view()->model()->rowCount(), passo.linhas);
        EXPECT_EQ(linhas(page).mid(0, 2), passo.primeiras);
    }
    ScreenTest::saveScreenshot(QStringLiteral("cidade_busca_campo_g"));
    // Taking letters back widens the search again.
    ScreenTest::press(field, Qt::Key_Backspace);
    // The first press leaves "campo " and the second "campo", both of which give the 62 rows seen
    // on the way in.
    ScreenTest::press(field, Qt::Key_Backspace);
    EXPECT_EQ(page->view()->model()->rowCount(), 62);
}

}  // namespace cidade_busca_page_test
