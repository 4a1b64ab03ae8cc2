/*
 * Tests the product multi-selection at two levels: its controller against a test database, then
 * the page opened through the router with the product module's own bindings. The controller tests
 * load rows, search and tick them directly. The page tests pass a `dto` and an `onSave` as route
 * arguments, work the widgets, and read the result back from the list model and from what `onSave`
 * received. Lists are compared as product names in row order, so each such check covers content
 * and order together. Loading and saving are asynchronous, so a test waits for a visible effect
 * before it looks at rows or counters.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_controller.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"
#include "app/modules/produto/testdata/produto_rotas_test_module.h"
#include "app/modules/produto/testdata/produtos_lista_database_test.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/router/modular.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace produto_selecionar_test {

QStringList nomes(const ProdutosSelecionar& linhas) {
    QStringList found;
    for (const auto& linha : linhas) found << linha->produto.descricao;
    return found;
}

// Names of the rows ticked now, in list order, so a row opened ticked and unticked since does not
// appear at all. The " (inicial)" suffix marks an opening tick, which lets one list comparison
// check both flags: a ticked água gives "Água Mineral 500ml", or "Água Mineral 500ml (inicial)" if
// it came in ticked.
QStringList marcadas(const ProdutosSelecionar& linhas) {
    QStringList found;
    for (const auto& linha : linhas) {
        if (linha->selecionado())
            found << linha->produto.descricao + (linha->selecionadoInicial ? QStringLiteral(" (inicial)") : QString());
    }
    return found;
}

// A row as a caller passes it for a pre-tick: ticked now and ticked at the opening, so
// modificado() starts out false.
std::shared_ptr<ProdutoSelecionarStore> linha(const ProdutoDto& produto) {
    return std::make_shared<ProdutoSelecionarStore>(produto, true, true);
}

class SelecionarTest : public ProdutosListaDatabaseTest {
protected:
    // Loads as the page does, waiting for the worker's read.
    void carregar(const ProdutosSelecionar& marcados) { ScreenTest::await(controller.load(marcados)); }

    // gtest builds a new fixture object for each test, so ticks, search text and left-out products
    // do not carry over from one test to the next.
    ProdutoSelecionarController controller{service};
};

TEST_F(SelecionarTest, OffersNormalProductsNotLeftOutInOrderAndSkipsAPreTickThatIsNotOffered) {
    controller.produtosIgnorados = {cafe};
    // The left-out product, the multi-flavour one and one deleted since: none is offered, and
    // none fails the opening.
    ProdutoDto apagado = novoProduto(QStringLiteral("Apagado"));
    apagado.base->id = QStringLiteral("nao-existe");
    // Água comes twice on purpose: a repeated pre-tick must still give a single row, ticked once.
    carregar({linha(cafe), linha(agua), linha(pizza), linha(apagado), linha(agua)});
    EXPECT_FALSE(controller.isLoading());
    // The expected order ignores case and accents. Comparing plain character codes would put
    // "Açúcar" before "abacaxi" and "Água" after "banana".
    EXPECT_EQ(nomes(controller.produtos()),
              (QStringList{"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml", "banana prata"}));
    EXPECT_EQ(marcadas(controller.produtos()), QStringList{"Água Mineral 500ml (inicial)"});
    // Pre-ticks that were dropped must not count as a change, or leaving an untouched page would
    // ask about discarding.
    EXPECT_FALSE(controller.onChanged());
    for (const auto& l : controller.produtos()) EXPECT_FALSE(l->modificado());

    // With compositions the multi-flavour product is offered too.
    ProdutoSelecionarController comCompostos{service};
    comCompostos.incluirProdutosCompostos = true;
    ScreenTest::await(comCompostos.load({linha(pizza)}));
    // The four names listed above, plus café, which this controller does not leave out, plus the
    // pizza: 4 + 1 + 1 = 6.
    EXPECT_EQ(comCompostos.produtos().size(), 6);
    EXPECT_EQ(marcadas(comCompostos.produtos()), QStringList{"PIZZA Calabresa (inicial)"});

    // Ids left out count as the products left out do, both together.
    ProdutoSelecionarController porIds{service};
    porIds.produtosIgnorados = {cafe};
    // Água is left out by id and passed as a pre-tick below. Leaving out wins, so three rows
    // remain and none is ticked.
    porIds.idsIgnorados = {agua.base->id};
    ScreenTest::await(porIds.load({linha(agua)}));
    EXPECT_EQ(nomes(porIds.produtos()), (QStringList{"abacaxi Pérola", "Açúcar Refinado", "banana prata"}));
    EXPECT_TRUE(marcadas(porIds.produtos()).isEmpty());
}

TEST_F(SelecionarTest, TheSearchNarrowsTheShownRowsOnlyAndSelectingAllTicksJustThose) {
    controller.produtosIgnorados = {cafe};
    carregar({});
    struct Caso {
        QString texto;
        QStringList mostrados;
    };
    // The cases run in order on one controller. Each search must start from all loaded rows and
    // not from the previous result: "555" leaves nothing, yet the next case finds the water. That
    // case also shows that capitals and repeated spaces do not matter, and "a" finds "banana
    // prata", so a match may lie inside a word.
    const QList<Caso> casos{
        {"7891000100103", {"Água Mineral 500ml"}},
        // The left-out product's own barcode finds nothing: it is never offered.
        {"7890000000001", {}},
        {"555", {}},  // shared by two: searched as words
        {"ÁGUA   mineral", {"Água Mineral 500ml"}},
        {"a", {"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml", "banana prata"}},
        {"", {"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml", "banana prata"}},
    };
    for (const Caso& caso : casos) {
        controller.search(caso.texto);
        EXPECT_EQ(nomes(controller.produtosDisplayed()), caso.mostrados) << caso.texto.toStdString();
        // The text is kept exactly as typed, with its capitals and its three spaces, even though
        // matching ignores both.
        EXPECT_EQ(controller.searchValue(), caso.texto);
    }
    controller.search(QStringLiteral("ab"));
    EXPECT_EQ(nomes(controller.produtosDisplayed()), QStringList{"abacaxi Pérola"});
    EXPECT_FALSE(controller.todosSelecionados());
    controller.selecionarTodos(true);
    EXPECT_TRUE(controller.todosSelecionados());
    EXPECT_TRUE(controller.onChanged());
    controller.search(QString());
    EXPECT_EQ(marcadas(controller.produtos()), QStringList{"abacaxi Pérola"});
    EXPECT_FALSE(controller.todosSelecionados());
}

// A product made by the quick registration is listed last and ticked, whatever the search
// shows, without counting as the operator's change; later searches find it like any other.
TEST_F(SelecionarTest, AQuickRegisteredProductIsListedLastAndTicked) {
    carregar({});
    const QStringList carregados = nomes(controller.produtos());
    std::optional<ProdutoDto> devolvido;
    ProdutoDto recebido;
    // Takes the place of the dialog, so no window opens and a null parent will do. It reads
    // `devolvido` by reference at each call: empty answers as a cancelled dialog, and the test
    // fills it later to answer as a save.
    controller.setCadastroRapido([&](QWidget*, const ProdutoDto& base) -> QCoro::Task<std::optional<ProdutoDto>> {
        recebido = base;
        co_return devolvido;
    });
    controller.search(QStringLiteral("banana"));
    ASSERT_EQ(nomes(controller.produtosDisplayed()), QStringList{"banana prata"});

    // A cancelled registration returns false and leaves the list as it was, but the dialog must
    // still have been given the caller's product as its base.
    EXPECT_FALSE(ScreenTest::await(controller.abrirCadastroRapido(nullptr, pizza))) << "cancelled";
    EXPECT_EQ(nomes(controller.produtos()), carregados);
    EXPECT_EQ(recebido.descricao, pizza.descricao) << "the dialog's base product";

    devolvido = novoProduto(QStringLiteral("Portuguesa"));
    EXPECT_TRUE(ScreenTest::await(controller.abrirCadastroRapido(nullptr, pizza)));
    // The "banana" search is still in force and "Portuguesa" does not match it. The new row is
    // shown anyway, so the operator sees what was just registered.
    EXPECT_EQ(nomes(controller.produtosDisplayed()), (QStringList{"banana prata", "Portuguesa"}));
    EXPECT_EQ(controller.produtos().last()->produto.descricao, "Portuguesa");
    EXPECT_EQ(marcadas(controller.produtos()), QStringList{"Portuguesa"}) << "ticked, not as an opening tick";
    EXPECT_FALSE(controller.onChanged()) << "it is stored already: leaving need not ask";

    // The exception lasts only until the next search: repeating "banana" now hides "Portuguesa",
    // and an empty text lists it after the rows loaded first.
    for (const auto& [texto, mostrados] : {std::pair{QStringLiteral("portug"), QStringList{"Portuguesa"}},
                                           std::pair{QStringLiteral("banana"), QStringList{"banana prata"}},
                                           std::pair{QString(), carregados + QStringList{"Portuguesa"}}}) {
        controller.search(texto);
        EXPECT_EQ(nomes(controller.produtosDisplayed()), mostrados) << texto.toStdString();
    }
}

// The page reached as a settings screen reaches it, with the real product module.
class ProdutoSelecionarPageTest : public RoutedScreenTest<SelecionarTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<ProdutoRotasTestModule>(); }

    // Compositions are included and nothing is left out, so the page shows six rows, the number
    // the tests pass to pagina(). Only café opens ticked.
    ProdutoSelecionarDto dto() const {
        ProdutoSelecionarDto d;
        d.titulo = QStringLiteral("Ponto de impressão");
        d.subtitulo = QStringLiteral("Selecione os produtos para imprimir nesse ponto.");
        d.incluirProdutosCompostos = true;
        d.produtosSelecionados = {linha(cafe)};
        return d;
    }

    // How the caller's `onSave` ends: it returns, throws the cancellation the page keeps silent
    // about, or throws an error the page has to show.
    enum class Salvamento { salva, cancela, falha };

    // Opens the page; the answer is in `salvos` once saved.
    void abrir(const ProdutoSelecionarDto& d, Salvamento salvamento = Salvamento::salva) {
        // Declared as `OnSave` and not left as a lambda, because the route reads the argument back
        // from the QVariant as that type. The counter goes up before any throw, so `chamadas`
        // counts attempts, while `salvos` is filled only by a save that succeeds.
        ProdutoSelecionarPage::OnSave onSave = [this, salvamento](ProdutosSelecionar linhas) -> QCoro::Task<> {
            ++chamadas;
            if (salvamento == Salvamento::cancela) throw OperationCanceledException();
            if (salvamento == Salvamento::falha) throw AppException(QStringLiteral("Falha ao salvar o ponto de impressão."));
            salvos = std::move(linhas);
            co_return;
        };
        Modular::instance().pushNamed(QStringLiteral("/produto/selecionar"),
                                      {{QStringLiteral("dto"), QVariant::fromValue(d)},
                                       {QStringLiteral("onSave"), QVariant::fromValue(onSave)}});
    }

    // Waits for the row count as well as the page, since the rows arrive after the page is on
    // screen and the tests address them by index. The tests check the result for null before using
    // it.
    static ProdutoSelecionarPage* pagina(qsizetype linhas) {
        return ScreenTest::shownWhen<ProdutoSelecionarPage>(
            QStringLiteral("ProdutoSelecionarPage"),
            [linhas](ProdutoSelecionarPage* shown) { return shown->view()->model()->rowCount() == linhas; });
    }

    // Reads the row from the model and returns a copy, so call it again after a tap: a tile
    // fetched earlier still holds the old tick.
    static DefaultListTile tile(ProdutoSelecionarPage* page, int row) {
        return page->view()->model()->index(row, 0).data(default_list_roles::kTile).value<DefaultListTile>();
    }

    ProdutosSelecionar salvos;
    int chamadas = 0;
};

TEST_F(ProdutoSelecionarPageTest, SavingHandsEveryLoadedRowWithItsTicksAlsoThoseTheSearchHides) {
    abrir(dto());
    ProdutoSelecionarPage* page = pagina(6);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ScreenTest::find(QStringLiteral("Subtitulo"))->isVisible());
    // Rows follow the catalogue order: 0 abacaxi, 1 açúcar, 2 água, 3 banana, 4 café, 5 pizza. The
    // indexes used in the page tests rest on this.
    EXPECT_EQ(tile(page, 4).title, QStringLiteral("Café Torrado SÃO João"));
    EXPECT_EQ(tile(page, 4).checked, std::optional<bool>(true));
    // The currency sign is followed by a no-break space, so an ordinary space here would fail the
    // comparison.
    EXPECT_EQ(tile(page, 4).trailing, QStringLiteral("R$\u00a018,90"));
    EXPECT_EQ(tile(page, 4).trailingSubtitle, "4 UN");
    EXPECT_EQ(tile(page, 5).note, "Multissabor");
    EXPECT_TRUE(tile(page, 5).trailing.isEmpty());
    for (QSize size : {ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait}) {
        window->resize(size);
        ScreenTest::saveScreenshot(QStringLiteral("produto_selecionar_%1x%2").arg(size.width()).arg(size.height()));
    }
    window->resize(ScreenTest::kLandscape);

    // Ticks the water by tapping it, then searches so the coffee is hidden.
    ScreenTest::clickRow(page->view(), page->view()->model()->index(2, 0));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return tile(page, 2).checked == std::optional<bool>(true); }));
    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn buscar")));
    QLineEdit* campo = page->findChild<SearchBarWidget*>()->field();
    ScreenTest::type(campo, QStringLiteral("banana"));
    ASSERT_EQ(page->view()->model()->rowCount(), 1);
    // Only banana is shown and it is unticked, so the box is clear although água and café are
    // ticked. The click below therefore ticks, and touches banana alone.
    EXPECT_FALSE(page->selecionarTodos()->isChecked());
    ScreenTest::click(page->selecionarTodos());
    EXPECT_EQ(tile(page, 0).checked, std::optional<bool>(true));

    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    // The page closes only after `onSave` has finished, so its disappearance means `salvos` can be
    // read.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ProdutoSelecionarPage")) == nullptr; }));
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(salvos.size(), 6);
    // All six rows come back, unticked ones too. Água and café were hidden by the search when
    // saving and keep their ticks; only café carries the opening one.
    EXPECT_EQ(marcadas(salvos), (QStringList{"Água Mineral 500ml", "banana prata", "Café Torrado SÃO João (inicial)"}));
}

TEST_F(ProdutoSelecionarPageTest, ACancelledSaveKeepsThePageAndLeavingAfterAChangeAsksFirst) {
    abrir(dto(), Salvamento::cancela);
    ProdutoSelecionarPage* page = pagina(6);
    ASSERT_NE(page, nullptr);
    ScreenTest::clickRow(page->view(), page->view()->model()->index(0, 0));
    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    // The counter only shows that `onSave` was entered. settle() lets the page deal with the
    // exception, so that finding no error dialog afterwards means none came, not that it was too
    // early to look.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return chamadas == 1; }));
    ScreenTest::settle();
    EXPECT_NE(ScreenTest::find(QStringLiteral("ProdutoSelecionarPage")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);

    // Back after a change: the sheet; "Descartar" leaves without saving.
    Navigator::instance().pop();
    QWidget* descartar = nullptr;
    ASSERT_TRUE(ScreenTest::waitFor([&] { return (descartar = ScreenTest::find(QStringLiteral("Btn descartar"))) != nullptr; }));
    ScreenTest::click(descartar);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ProdutoSelecionarPage")) == nullptr; }));
    // Still the one cancelled attempt: discarding must not call `onSave` again.
    EXPECT_EQ(chamadas, 1);
}

TEST_F(ProdutoSelecionarPageTest, AFailedSaveIsShownAndKeepsThePageWithItsTicks) {
    abrir(dto(), Salvamento::falha);
    ProdutoSelecionarPage* page = pagina(6);
    ASSERT_NE(page, nullptr);
    ScreenTest::clickRow(page->view(), page->view()->model()->index(0, 0));
    QString mensagem;
    // Registered before the save is pressed, so the dialog is caught as soon as it opens. It
    // copies the message before pressing OK, as the label may be gone once the dialog closes.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
        mensagem = dialog->findChild<QLabel*>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([&mensagem] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Falha ao salvar o ponto de impressão."))) << mensagem.toStdString();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_NE(ScreenTest::find(QStringLiteral("ProdutoSelecionarPage")), nullptr);
    EXPECT_EQ(chamadas, 1);
    // Row 0 was ticked by the tap and row 4 at the opening. Both must survive the failure, so the
    // operator can try again without repeating the selection.
    EXPECT_EQ(tile(page, 0).checked, std::optional<bool>(true));
    EXPECT_EQ(tile(page, 4).checked, std::optional<bool>(true));
}

TEST_F(ProdutoSelecionarPageTest, LeavingWithoutAChangeClosesAtOnceAndAnEmptyCatalogueSaysSo) {
    abrir(dto());
    ASSERT_NE(pagina(6), nullptr);
    Navigator::instance().pop();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ProdutoSelecionarPage")) == nullptr; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn descartar")), nullptr);

    // Marks every product as deleted without removing its row. The second opening then finds
    // nothing to offer, and its pre-ticked café must not bring a row back.
    db()->execute("UPDATE produto SET data_hora_deletado = '2025-01-02T10:00:00.000'");
    abrir(dto());
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QWidget* vazio = ScreenTest::find(QStringLiteral("Nenhum produto cadastrado."));
        return vazio && vazio->isVisible();
    }));
    // With no rows there is nothing to select, and the box may be either absent or hidden.
    const QWidget* todos = ScreenTest::find(QStringLiteral("Selecionar todos"));
    EXPECT_TRUE(todos == nullptr || !todos->isVisible());
}

}  // namespace produto_selecionar_test
