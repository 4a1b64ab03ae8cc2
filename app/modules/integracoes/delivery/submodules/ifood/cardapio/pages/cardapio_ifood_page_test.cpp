/*
 * Drives the iFood menu page through its route, against a test database and a recording
 * synchronisation service. RotasCardapio binds that recorder in place of a real run, and each test
 * sets its erros or falha before pressing the save button. The helpers act on the rows currently
 * shown, so a row number means something different once a search is applied. Results are checked
 * in three places: the widgets, the stored flags and the recorder's counters.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/pages/cardapio_ifood_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <atomic>

#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/cardapio_ifood_module.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/produto/produto_export_module.h"
#include "app/modules/produto/testdata/produtos_lista_database_test.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "app/testdata/app_controller_fixture.h"
#include "app/testdata/routed_root_module.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace cardapio_ifood_page_test {

// The menu run as the screen sees it: what it was handed, and the end it is told to have.
class SincronizacaoGravada : public ISincronizacaoIFoodService {
public:
    int quantidadeItensParaSincronizar() const override { return 0; }
    void sincronizar(SincronizacaoIFoodContext& context) const override {
        ++execucoes;
        // Read before anything below changes the flag, so it tells whether the run inherited a
        // cancel request.
        canceladaAoComecar = context.cancelado.load();
        context.errosSincronizacao = erros;
        // An empty falha means the run ends normally, reporting only the entries of erros.
        if (falha.isEmpty()) return;
        // The operator's stop arrived as the run failed.
        context.cancelado = true;
        // Thrown with the cancel flag still set, which leaves the page to clear it before another
        // run.
        throw AppException(falha);
    }
    void limparBase() const override {}

    // Mutable because the interface declares sincronizar const, yet the recorder has to write
    // here.
    mutable std::atomic<int> execucoes = 0;
    mutable std::atomic<bool> canceladaAoComecar = false;
    QStringList erros;
    QString falha;
};

// Root module that mounts the real menu module at "/cardapio_ifood" and supplies the recorder as
// its ISincronizacaoIFoodService. The test keeps the same shared instance, so it can configure a
// run and read back what happened.
class RotasCardapio : public RoutedRootModule {
public:
    explicit RotasCardapio(std::shared_ptr<SincronizacaoGravada> run)
        : RoutedRootModule(std::make_shared<AppController>(localAppControllerServices()),
                           {ModuleRoute::mount(QStringLiteral("/cardapio_ifood"), std::make_shared<CardapioIFoodModule>())}),
          run_(std::move(run)) {}

    std::vector<Binding> binds() const override {
        std::vector<Binding> binds = RoutedRootModule::binds();
        binds.push_back(Bind::instance(run_, As<ISincronizacaoIFoodService>{}));
        return binds;
    }
    std::vector<std::shared_ptr<Module>> imports() const override { return {std::make_shared<ProdutoExportModule>()}; }

private:
    std::shared_ptr<SincronizacaoGravada> run_;
};

class CardapioIFoodPageTest : public RoutedScreenTest<ProdutosListaDatabaseTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<RotasCardapio>(run); }

    void SetUp() override {
        // The base goes first: the lines below need its open database and its agua product.
        RoutedScreenTest<ProdutosListaDatabaseTest>::SetUp();
        setBaseCentralizada(false);
        db()->execute("UPDATE produto SET vendido_no_ifood = 1 WHERE id_produto = ?", {agua.base->id});
        // Emptied after the UPDATE, so that the queue rows counted later come from the page's own
        // save.
        db()->execute("DELETE FROM sincronizacao_ifood");
    }

    QWidget* abrir() {
        Modular::instance().pushNamed(QStringLiteral("/cardapio_ifood/"));
        // Waits for all six products, not just for the page, because the tests address rows by
        // number straight away.
        return ScreenTest::shownWhen<QWidget>(QStringLiteral("CardapioIFoodPage"),
                                              [](QWidget* page) { return lista(page)->model()->rowCount() == 6; });
    }
    static DefaultListView* lista(QWidget* page) { return page->findChild<DefaultListView*>(QStringLiteral("ProdutosSelecionar")); }
    static QCheckBox* todos(QWidget* page) { return page->findChild<QCheckBox*>(QStringLiteral("Selecionar todos")); }
    // The row counts within the filtered list: after a search with one result, that product is row
    // 0.
    static void tocar(QWidget* page, int row) { ScreenTest::clickRow(lista(page), lista(page)->model()->index(row, 0)); }
    static DefaultListTile tile(QWidget* page, int row) {
        return lista(page)->model()->index(row, 0).data(default_list_roles::kTile).value<DefaultListTile>();
    }
    static QStringList mostrados(QWidget* page) {
        QStringList linhas;
        // An unticked row and one with no check state at all both come out without the mark.
        for (int i = 0; i < lista(page)->model()->rowCount(); ++i)
            linhas << tile(page, i).title + (tile(page, i).checked == std::optional<bool>(true) ? " ✓" : "");
        return linhas;
    }
    static void buscar(QWidget* page, const QString& texto) {
        QLineEdit* campo = page->findChild<SearchBarWidget*>()->field();
        // The button is pressed only while the field is hidden, so repeated searches on one page
        // reuse the open field.
        if (!campo->isVisible()) ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn buscar")));
        // Set, not typed: Qt Test's key clicks know no accented letter.
        campo->setText(texto);
    }
    // Sold there, as stored (in code-unit order).
    QStringList noIFood() {
        QStringList nomes;
        // Reads through the service rather than the page, so unsaved ticks do not show up here.
        for (const ProdutoDto& p : service->getAll())
            if (p.vendidoNoIFood) nomes << p.descricao;
        // Compares code units, so "PIZZA" (P is 0x50) precedes "banana" (b is 0x62), and "Água" (Á
        // is 0xC1) comes last.
        nomes.sort();
        return nomes;
    }
    // The page counts as closed once no widget with its key can be found.
    static bool fechada() { return ScreenTest::find(QStringLiteral("CardapioIFoodPage")) == nullptr; }
    // Ticks two products, the one the search finds and the pizza, and presses the check mark.
    void marcarDoisESalvar(QWidget* page) {
        buscar(page, QStringLiteral("banana"));
        tocar(page, 0);
        // The search is cleared before the second tick: row 5 is the pizza only in the full list
        // of six.
        buscar(page, QString());
        tocar(page, 5);
        ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    }

    // Initialised with the fixture object, hence already there when rootModule passes it on during
    // set-up.
    std::shared_ptr<SincronizacaoGravada> run = std::make_shared<SincronizacaoGravada>();
};

// The rows open ticked by the products' flags, a pizza with its price; the search finds by a
// barcode of one product alone or by every word, in any order; "Selecionar todos" ticks the
// shown rows only, and a tick survives the search that hid it.
TEST_F(CardapioIFoodPageTest, TheSearchAndSelectingAllWorkOnTheShownRowsOnly) {
    QWidget* page = abrir();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Subtitulo"))->text(),
              QStringLiteral("Selecione os produtos que serão vendidos no iFood.\n"
                             "O preço de venda do multissabor no iFood será considerado \"Maior preço\"."));
    // Only the water is ticked, since SetUp flagged that product alone.
    EXPECT_EQ(mostrados(page), (QStringList{"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml ✓", "banana prata",
                                            "Café Torrado SÃO João", "PIZZA Calabresa"}));
    // The expected text has a no-break space (U+00A0) between "R$" and the amount; an ordinary
    // space would not match.
    EXPECT_EQ(tile(page, 5).trailing, QStringLiteral("R$\u00a045,00")) << "a pizza shows its price as any product";
    EXPECT_TRUE(tile(page, 5).note.isEmpty());
    // One ticked row out of six is not enough for the box to be checked.
    EXPECT_FALSE(todos(page)->isChecked());
    for (QSize size : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
        window->resize(size);
        ScreenTest::saveScreenshot(QStringLiteral("cardapio_ifood_%1x%2").arg(size.width()).arg(size.height()));
    }
    window->resize(ScreenTest::kLandscape);

    const struct {
        const char* texto;
        QStringList mostrados;
    } casos[] = {
        {"7891000100103", {"Água Mineral 500ml ✓"}},
        {"joão café", {"Café Torrado SÃO João"}},
        {"CAFE   torrado", {"Café Torrado SÃO João"}},
        {"555", {}},  // two products share it: searched as a word
        {"agua pizza", {}},
        {"", {"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml ✓", "banana prata", "Café Torrado SÃO João",
              "PIZZA Calabresa"}},
    };
    // The cases run in order on one page and only change the search, so the water keeps its tick
    // throughout and the empty text at the end brings all six rows back.
    for (const auto& caso : casos) {
        buscar(page, QString::fromUtf8(caso.texto));
        EXPECT_EQ(mostrados(page), caso.mostrados) << caso.texto;
    }

    buscar(page, QStringLiteral("pérola"));
    ASSERT_EQ(mostrados(page), QStringList{"abacaxi Pérola"});
    // Clicked while the search shows one row; the full list checked further down proves that the
    // hidden rows were left alone.
    ScreenTest::click(todos(page));
    EXPECT_EQ(mostrados(page), QStringList{"abacaxi Pérola ✓"});
    EXPECT_TRUE(todos(page)->isChecked());
    buscar(page, QStringLiteral("a"));
    EXPECT_FALSE(todos(page)->isChecked()) << "some shown rows are unticked";
    // The box follows the shown rows: the only match is the water, ticked since the page opened,
    // so it reads as checked again.
    buscar(page, QStringLiteral("água"));
    EXPECT_TRUE(todos(page)->isChecked());
    // Clicking a checked box unticks the shown rows, here just the water. The abacaxi, hidden at
    // this point, keeps its tick.
    ScreenTest::click(todos(page));
    buscar(page, QString());
    EXPECT_EQ(mostrados(page), (QStringList{"abacaxi Pérola ✓", "Açúcar Refinado", "Água Mineral 500ml", "banana prata",
                                            "Café Torrado SÃO João", "PIZZA Calabresa"}));
    // The page now shows the abacaxi ticked and the water not, while the database still holds the
    // opposite.
    EXPECT_TRUE(noIFood() == QStringList{"Água Mineral 500ml"}) << "nothing is stored before the check mark";
}

// The check mark stores the ticks, asks, runs with the screen's context and shows the run's end
// with its failures behind "DETALHES"; the screen then closes, and the queue the triggers wrote
// is the run's. Answered "NÃO ATUALIZAR", it closes without a run, the changes queued.
TEST_F(CardapioIFoodPageTest, TheCheckMarkSavesAsksAndRunsTheMenuSynchronisationThenLeaves) {
    // A run with entries in erros still ends normally; they only make the details button appear in
    // the summary.
    run->erros = {QStringLiteral("banana prata: preço inválido")};
    QWidget* page = abrir();
    ASSERT_NE(page, nullptr);
    marcarDoisESalvar(page);
    QWidget* pergunta = ScreenTest::shownWhen(QStringLiteral("ConfirmacaoSincronizarCardapioDialog"));
    ASSERT_NE(pergunta, nullptr);
    EXPECT_EQ(pergunta->findChild<QLabel*>(QStringLiteral("DialogMessage"))->text(), QStringLiteral("Atualizar o cardápio no iFood?"));
    EXPECT_EQ(noIFood(), (QStringList{"PIZZA Calabresa", "banana prata", "Água Mineral 500ml"})) << "saved before it asks";
    // Two rows, for the banana and the pizza; the water was already flagged and did not change.
    EXPECT_EQ(db()->rawQuery("SELECT 1 FROM sincronizacao_ifood").size(), 2) << "the triggers queued both";
    ScreenTest::saveScreenshot(QStringLiteral("cardapio_ifood_pergunta"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn atualizar cardapio")));

    QWidget* detalhes = ScreenTest::shownWhen(QStringLiteral("btn detalhes sincronizacao ifood"));
    ASSERT_NE(detalhes, nullptr);
    // The count is read once the summary is up, when the run has ended.
    EXPECT_EQ(run->execucoes, 1);
    EXPECT_FALSE(fechada()) << "the summary is read over the screen";
    ScreenTest::saveScreenshot(QStringLiteral("cardapio_ifood_sincronizado"));
    ScreenTest::click(detalhes);
    QWidget* lista = ScreenTest::shownWhen(QStringLiteral("InfoDialog"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->findChild<QLabel*>(QStringLiteral("DialogMessage"))->text(),
              QStringLiteral("Produtos com erro de sincronização:\nbanana prata: preço inválido"));
    ScreenTest::saveScreenshot(QStringLiteral("cardapio_ifood_detalhes"));
    // Closes the details dialog only; the summary beneath it must still be there to be confirmed.
    Navigator::instance().popRoute(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("btn ok sincronizacao ifood")) != nullptr; }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok sincronizacao ifood")));
    // The page leaves after the summary is confirmed, not when the run ends.
    ASSERT_TRUE(ScreenTest::waitFor(fechada));
    EXPECT_EQ(run->execucoes, 1);

    // Again, answered "NÃO ATUALIZAR".
    page = abrir();
    ASSERT_NE(page, nullptr);
    // A newly opened page reads the stored flags, which now include both products from the first
    // save.
    EXPECT_EQ(mostrados(page).filter(QStringLiteral("✓")),
              (QStringList{"Água Mineral 500ml ✓", "banana prata ✓", "PIZZA Calabresa ✓"}));
    // Row 2 is the water, so this tap removes its tick and gives the save a change to store.
    tocar(page, 2);
    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("btn nao atualizar cardapio")));
    ASSERT_TRUE(ScreenTest::waitFor(fechada));
    // Still the single run from the first half: declining the question starts none.
    EXPECT_EQ(run->execucoes, 1);
    // The water is gone from the stored flags, so the save holds even though the synchronisation
    // was declined.
    EXPECT_EQ(noIFood(), (QStringList{"PIZZA Calabresa", "banana prata"}));
}

// A run that fails is shown and keeps the screen with its ticks; the next run starts uncancelled.
TEST_F(CardapioIFoodPageTest, AFailedRunIsShownAndKeepsTheScreen) {
    // Makes the recorder raise the cancel flag and then throw, so one run covers both the error
    // dialog and the clean-up of the flag.
    run->falha = QStringLiteral("Não foi possível conectar ao iFood.");
    QWidget* page = abrir();
    ASSERT_NE(page, nullptr);
    QString mensagem;
    // Registered before the save, so the handler is in place when the error dialog appears. It
    // copies the message first, then presses OK to dismiss the dialog.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&mensagem](QWidget* dialog) {
        mensagem = dialog->findChild<QLabel*>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    marcarDoisESalvar(page);
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("btn atualizar cardapio")));
    ASSERT_TRUE(ScreenTest::waitFor([&mensagem] { return !mensagem.isEmpty(); }));
    EXPECT_TRUE(mensagem.contains(run->falha)) << mensagem.toStdString();
    // Pending work is allowed to finish before checking that the page is still open; otherwise a
    // late close could go unnoticed.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(fechada());
    EXPECT_EQ(mostrados(page).filter(QStringLiteral("✓")),
              (QStringList{"Água Mineral 500ml ✓", "banana prata ✓", "PIZZA Calabresa ✓"}));
    EXPECT_EQ(noIFood(), (QStringList{"PIZZA Calabresa", "banana prata", "Água Mineral 500ml"})) << "the save stands";

    // Again: the stop the failed run was asked is not the next run's.
    run->falha.clear();
    // No tick has changed since the last save, yet the question is asked again, which lets the
    // operator retry a failed run.
    ScreenTest::click(page->findChild<QWidget*>(QStringLiteral("Btn salvar")));
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("btn atualizar cardapio")));
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("btn ok sincronizacao ifood")));
    ASSERT_TRUE(ScreenTest::waitFor(fechada));
    EXPECT_EQ(run->execucoes, 2);
    // Rewritten at the start of each run, so this is the second run's value: the flag raised by
    // the first had been cleared.
    EXPECT_FALSE(run->canceladaAoComecar);
}

}  // namespace cardapio_ifood_page_test
