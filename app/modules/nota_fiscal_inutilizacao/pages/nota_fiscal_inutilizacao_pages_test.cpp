/*
 * Walks through the voiding list, the registration form and the unused-number screen as an
 * operator would, finding widgets by name, then typing and clicking. Each test seeds rows with
 * plain SQL, pushes a route through Modular and waits for the screen it names. The root module
 * lends the fixture's own services to the screens, so what a screen sends or stores can be checked
 * through `sefaz` and the database. Screens load and save asynchronously, which is why most reads
 * stand behind a wait.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QPlainTextEdit>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include "app/app_module_provisorio.h"
#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/modules/nota_fiscal_inutilizacao/nota_fiscal_inutilizacao_module.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/router/injector.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

namespace nota_fiscal_inutilizacao_pages_test {

// The voiding module mounted where the settings have it, over a real database and the SEFAZ
// stand-in.
class InutilizacaoPagesTest : public RoutedScreenTest<SefazEmissaoTest> {
protected:
    // Holds only a borrowed pointer to the fixture, which must outlive the module and the bindings
    // made from it.
    class RootModule : public Module {
    public:
        explicit RootModule(InutilizacaoPagesTest* t) : t_(t) {}
        std::vector<Binding> binds() const override {
            // Copied to a local so that the lambdas capture the fixture itself and not this
            // module's `this`.
            InutilizacaoPagesTest* t = t_;
            return {Bind::lazySingleton<NfeConfigRepositoryLocal>(As<INfeConfigRepositoryLocal>{},
                                                                  [t](Injector&) { return t->nfeConfig; }),
                    Bind::lazySingleton<NotaFiscalInutilizacaoService>([t](Injector&) { return t->inutilizacaoServico(); })};
        }
        // The slash at the end of the pushed list route and the "adicionar" after it are resolved
        // inside the module mounted here.
        std::vector<ModuleRoute> routes() const override {
            return {ModuleRoute::mount(QStringLiteral("/"), std::make_shared<AppModuleProvisorio>(QStringLiteral("Início"))),
                    ModuleRoute::mount(QStringLiteral("/configuracoes/nota_fiscal_inutilizacao"),
                                       std::make_shared<NotaFiscalInutilizacaoModule>())};
        }

    private:
        InutilizacaoPagesTest* t_;
    };

    std::shared_ptr<Module> rootModule() override { return std::make_shared<RootModule>(this); }

    // Stores a range of model 65, series 1, dated 09:00 on `dia`. The id is built from `inicio`,
    // so two calls with the same start in one test collide on the primary key. `deletada` only
    // fills the deletion time; the row stays in the table.
    void faixa(qint64 inicio, qint64 fim, const QDate& dia, bool deletada = false) {
        db()->execute("INSERT INTO nota_fiscal_inutilizacao (id_nota_fiscal_inutilizacao, data_hora_criado, data_hora_deletado, "
                      "numeracao_inicial, numeracao_final, modelo, serie, justificativa, data_inutilizacao, id_dispositivo) "
                      "VALUES (?, '2026-01-01T10:00:00.000', ?, ?, ?, 65, 1, 'Numeração pulada por falha', ?, 'd')",
                      {QStringLiteral("inut-%1").arg(inicio), deletada ? QVariant("2026-01-02T00:00:00.000") : QVariant(), inicio,
                       fim, QDateTime(dia, QTime(9, 0)).toString(Qt::ISODateWithMs)});
    }

};

TEST_F(InutilizacaoPagesTest, TheListShowsLiveRangesNewestFirstAndASavedRangeAtItsPlace) {
    faixa(3, 5, QDate(2026, 1, 5));
    faixa(8, 8, QDate(2026, 1, 20));
    // The deleted range carries the latest date: were it listed, it would stand first and make
    // three rows instead of two.
    faixa(11, 12, QDate(2026, 1, 25), true);
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/nota_fiscal_inutilizacao/"));
    auto* pagina = ScreenTest::shownWhen<DefaultListBase>(QStringLiteral("NotaFiscalInutilizacaoBuscaPage"));
    ASSERT_TRUE(pagina);
    QAbstractItemView* view = pagina->view();
    ASSERT_TRUE(ScreenTest::waitFor([view] { return view->model() && view->model()->rowCount() == 2; }));
    // Range 3 to 5 was inserted first but is dated earlier, so finding 8 in row 0 shows the order
    // comes from the date and not from insertion.
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("NFC-e - série 1 - faixa Nº 8 até 8"));
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), QStringLiteral("NFC-e - série 1 - faixa Nº 3 até 5"));
    ScreenTest::saveScreenshot(QStringLiteral("inutilizacao_lista"));

    // Registering a one-number range closes the registration and shows it first.
    Modular::instance().pushNamed(QStringLiteral("/configuracoes/nota_fiscal_inutilizacao/adicionar"));
    auto* modelo = ScreenTest::shownWhen<QComboBox>(QStringLiteral("Modelo"));
    ASSERT_TRUE(modelo);
    ScreenTest::settle();
    auto* serie = ScreenTest::find<QLineEdit>(QStringLiteral("Série"));
    ASSERT_TRUE(serie);
    EXPECT_EQ(serie->text(), QStringLiteral("1"));
    modelo->setCurrentIndex(modelo->findText(QStringLiteral("NFC-e")));
    // Qt emits `activated` only for a choice made by the user, not for setCurrentIndex, so the
    // test emits it to stand for the tap.
    emit modelo->activated(modelo->currentIndex());
    ScreenTest::type(ScreenTest::find(QStringLiteral("Nº inicial")), QStringLiteral("9"));
    ScreenTest::type(ScreenTest::find(QStringLiteral("Nº final")), QStringLiteral("9"));
    auto* justificativa = ScreenTest::find<QPlainTextEdit>(QStringLiteral("Justificativa"));
    ASSERT_TRUE(justificativa);
    EXPECT_GE(justificativa->height(), 5 * justificativa->fontMetrics().lineSpacing()) << "five lines in view";
    justificativa->setFocus();
    ScreenTest::type(justificativa, QStringLiteral("Numero pulado na troca de caixa"));
    auto* contador = ScreenTest::find<QLabel>(QStringLiteral("Contador justificativa"));
    ASSERT_TRUE(contador);
    // The typed text has 31 characters, more than the 15 that the repository demands.
    EXPECT_TRUE(ScreenTest::waitFor([contador] { return contador->text() == QStringLiteral("Nº de caracteres: 31"); }))
        << contador->text().toStdString();
    ScreenTest::saveScreenshot(QStringLiteral("inutilizacao_cadastro"));
    // Nothing leaves before the operator confirms; SEFAZ's protocol is shown once it is voided.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("INUTILIZAR")) != nullptr; }));
    // Checked while the confirmation is still open: an empty list of messages proves that "Salvar"
    // alone sent nothing.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Inutilizacao).isEmpty());
    ScreenTest::saveScreenshot(QStringLiteral("inutilizacao_confirmacao"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("INUTILIZAR")));
    // `view` is the list opened at the start, so its being visible again means the form has
    // closed; the two live ranges plus the new one make three rows. The longer limit leaves time
    // for signing, sending and storing.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return view->isVisible() && view->model()->rowCount() == 3; }, 15000));
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("OK")) != nullptr; }));
    // Pictured once settled: the card draws no scrollbar beside a message that fits, which Qt
    // hides only a moment after the card appears.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        // The dialog is looked up by object name among all widgets of the application, since no
        // pointer to it is at hand.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* area = qobject_cast<QScrollArea*>(w);
                area && area->isVisible() && area->objectName() == QStringLiteral("DialogScroll"))
                return !area->verticalScrollBar()->isVisible();
        // With no visible dialog yet the answer is false, so the wait goes on instead of passing
        // too early.
        return false;
    }));
    ScreenTest::saveScreenshot(QStringLiteral("inutilizacao_protocolo"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("OK")));
    EXPECT_TRUE(view->model()->index(0, 0).data().toString().contains(QStringLiteral("faixa Nº 9 até 9")));
    // Asks the table itself, so a row that was merely added to the list's model would not be
    // enough.
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao WHERE numeracao_inicial = 9"), 1);
}

TEST_F(InutilizacaoPagesTest, TheUnusedNumbersScreenListsTheGapsOfTheChosenSeries) {
    // Documents 2 and 5 of series 1, both outside production, leave 3 and 4 as the gap between
    // them.
    for (qint64 n : {2, 5}) {
        db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, modelo, is_ambiente_producao, chave_acesso, "
                      "serie, numero, data_hora_emissao, cnf, valor_total, situacao, id_dispositivo) VALUES "
                      "(?, '2024-01-01T10:00:00.000', '65', 0, 'k', 1, ?, '2024-01-01T10:00:00.000', '1', 1, 1, 'd')",
                      {QStringLiteral("nf-%1").arg(n), n});
    }
    // The pending result is kept, because the screen answers only when a number is tapped further
    // down.
    RouteResult aberta = Modular::instance().pushNamed(
        QStringLiteral("/configuracoes/nota_fiscal_inutilizacao/nota_fiscal_inutilizacao_numeracao_nao_utilizada"));
    auto* modelo = ScreenTest::shownWhen<QComboBox>(QStringLiteral("Modelo"));
    ASSERT_TRUE(modelo);
    QWidget* vazio = ScreenTest::find(QStringLiteral("Nenhum registro encontrado."));
    EXPECT_TRUE(vazio && vazio->isVisible());
    // Until a model is chosen there is nothing to filter by, so the button starts disabled.
    EXPECT_FALSE(ScreenTest::findButton(QStringLiteral("Filtrar"))->isEnabled());
    modelo->setCurrentIndex(modelo->findText(QStringLiteral("NFC-e")));
    emit modelo->activated(modelo->currentIndex());
    // Choosing the model runs as a coroutine, so the button becomes enabled some time after the
    // signal.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::findButton(QStringLiteral("Filtrar"))->isEnabled(); }));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("Filtrar")));
    // Exactly two rows are awaited: number 1 has no document either, yet it lies before the first
    // one issued and is not expected.
    auto* lista = ScreenTest::shownWhen<QListView>(QStringLiteral("Lista numerações"),
                                                   [](QListView* v) { return v->model()->rowCount() == 2; });
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->model()->index(0, 0).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(lista->model()->index(1, 0).data().toString(), QStringLiteral("4"));
    ScreenTest::saveScreenshot(QStringLiteral("inutilizacao_numeracoes"));
    // Row 1 holds number 4; the tap closes the screen and completes the result kept above.
    ScreenTest::clickRow(lista, lista->model()->index(1, 0));
    // The result is moved into the wait, so `aberta` must not be used afterwards.
    const RouteAnswer escolhida = ScreenTest::await(std::move(aberta));
    ASSERT_TRUE(escolhida);
    const QVariantMap mapa = escolhida->toMap();
    EXPECT_EQ(mapa.value(QStringLiteral("modelo")).toInt(), 65);
    EXPECT_EQ(mapa.value(QStringLiteral("numeracao")).toLongLong(), 4);
    EXPECT_EQ(mapa.value(QStringLiteral("serie")).toLongLong(), 1);
}

}  // namespace nota_fiscal_inutilizacao_pages_test
