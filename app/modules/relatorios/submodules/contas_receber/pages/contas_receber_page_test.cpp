/*
 * Drives the real page inside a main window over a test database, at three window sizes. Each test
 * fills the tables, opens the page through abrir, waits for the controller to reach a state and
 * then checks the widgets found by object name. The cases cover opening from the menu, opening
 * from the dashboard, a failing query, and a settled row with totals too wide for their card.
 * Queries go through an executor that a test can hold back and release. The AppController is
 * shared by all tests, so the fixture resets what it sets there.
 */
#include "app/modules/relatorios/submodules/contas_receber/pages/contas_receber_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/relatorios/submodules/contas_receber/testdata/contas_receber_database_test.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace contas_receber_page_test {

using contas_receber_database_test::dia;

// Money texts carry non-breaking spaces; turning them into plain ones lets the expected strings be
// typed normally.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class ContasReceberPageTest : public contas_receber_database_test::ContasReceberDatabaseTest,
                              public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        // The base fixture goes first here and last in TearDown, so its set-up surrounds the whole
        // life of the window.
        ContasReceberDatabaseTest::SetUp();
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        AppController::instance().setDadosEmpresa(empresa);
        AppTheme().apply(*qApp);
        janela = std::make_unique<MainWindow>();
        ScreenTest::showAt(janela.get(), GetParam());
    }
    void TearDown() override {
        // Dialogs are closed and pending events run before the window is destroyed, and the window
        // goes before the shared state and the database its page may still use.
        closeOpenDialogs();
        ScreenTest::settle();
        janela.reset();
        // A test that stops early may leave the flag on, which would make the next test's page
        // open as if from the dashboard.
        AppController::instance().setRelatorioAbertoPeloDashboard(false);
        AppController::instance().setDadosEmpresa(std::nullopt);
        ContasReceberDatabaseTest::TearDown();
    }

    ContasReceberPage* abrir() {
        auto* page = new ContasReceberPage(
            controller, &AppController::instance(),
            std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()));
        // Showing the page triggers its first-show logic, so the flag and any held query must be
        // arranged before abrir is called.
        janela->replaceAll(page, QStringLiteral("/relatorios/contas_receber/"));
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(ScreenTest::waitFor([page] { return page->isVisible(); }));
        return page;
    }
    static QString texto(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        // A missing label gives a marker text, so the comparison fails readably instead of
        // dereferencing null.
        return label ? semNbsp(label->text()) : QStringLiteral("<none>");
    }
    static QString campo(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        auto* edit = qobject_cast<QLineEdit*>(w);
        // The name may belong to the line edit itself or to a widget around it; in the second case
        // the first edit inside is taken.
        if (!edit && w) edit = w->findChild<QLineEdit*>();
        return edit ? edit->text() : QStringLiteral("<none>");
    }
    static bool visivel(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        return w && w->isVisible();
    }
    // Both placeholders exist at once in the page's stack, so the message alone proves nothing:
    // the widget must also be visible.
    bool placeholder(const QString& mensagem) const {
        for (auto* w : janela->findChildren<NenhumRegistroWidget*>())
            if (w->isVisible() && w->message() == mensagem) return true;
        return false;
    }
    static QString nome(const char* caso) {
        // The size is part of the name so the parameterised runs don't overwrite each other:
        // "menu" at 1024 by 768 gives contas_receber_menu_1024x768.
        return QStringLiteral("contas_receber_%1_%2x%3").arg(QLatin1String(caso)).arg(GetParam().width()).arg(GetParam().height());
    }

    // Declared before the controller, whose initialiser takes its executor: members are
    // initialised in declaration order and destroyed in reverse.
    ConsultaRetida consulta;
    std::shared_ptr<ContasReceberController> controller = std::make_shared<ContasReceberController>(
        ContasReceberController::Servicos{std::make_shared<ContasReceberService>(std::make_shared<ContasReceberRepositoryLocal>()),
                                          std::make_shared<FinanceiroConfigRepositoryLocal>(), &AppController::instance(),
                                          nullptr, consulta.executor()});
    std::unique_ptr<MainWindow> janela;
};

TEST_P(ContasReceberPageTest, FromTheMenuThePanelShowsTodayAndNothingIsReadUntilFiltrar) {
    cliente("ana", "Ana");
    conta("a1", "ana", 100, dia(4, 15));
    abrir();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(controller->contasFiltradas());
    // Docked beside the list on a wide screen, opened as a drawer on a narrow one.
    EXPECT_TRUE(visivel(QStringLiteral("FiltrosWidget")));
    // 992 is the width from which the panel is docked; only the drawer below it has a close
    // button.
    EXPECT_EQ(visivel(QStringLiteral("BtnFecharFiltros")), GetParam().width() < 992);
    // The first showing sets the period to today, which for these tests is 1 March 2026.
    EXPECT_EQ(campo(QStringLiteral("FiltroPeriodoInicial")), QStringLiteral("01/03/2026 00:00"));
    EXPECT_TRUE(placeholder(QStringLiteral("Aplique o filtro para exibir os resultados desejados.")));
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    ScreenTest::saveScreenshot(nome("menu"));

    // Today's period finds nothing made today; the drawer closes on "Filtrar".
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    // Both conditions are needed: filtrando alone is also false before the query has begun.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->contasFiltradas() && !controller->filtrando(); }));
    EXPECT_TRUE(placeholder(QStringLiteral("Nenhum registro encontrado.")));
    EXPECT_EQ(visivel(QStringLiteral("FiltrosWidget")), GetParam().width() >= 992);
}

// The dashboard's card sets the flag: every open instalment of every customer at once, by
// customer, with the period fields empty; the flag is cleared.
TEST_P(ContasReceberPageTest, OpenedFromTheDashboardItListsEveryOpenInstalmentByCustomerAtOnce) {
    juros(0, 2, 2, 0);
    cliente("bia", "Bia");
    cliente("ana", "Ana");
    // Created in January, like the others here, so today's period would leave them all out: seeing
    // them proves that no date bound was applied.
    conta("b1", "bia", 40, dia(4, 15), dia(1, 2, 9));
    conta("a1", "ana", 100, dia(1, 15), dia(1, 2, 9));
    conta("a2", "ana", 60, dia(1, 15), dia(1, 3, 9));
    receber("a2", dia(2, 1, 10), 60);
    // Neither customer nor due date: it must still be listed, with an empty name and no interest
    // or fine.
    conta("orfa", {}, 7, QDateTime(), dia(1, 4, 9));
    AppController::instance().setRelatorioAbertoPeloDashboard(true);
    abrir();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->contasFiltradas() && !controller->filtrando(); }));
    EXPECT_FALSE(AppController::instance().relatorioAbertoPeloDashboard());
    // No drawer opens by itself from the dashboard.
    EXPECT_EQ(visivel(QStringLiteral("FiltrosWidget")), GetParam().width() >= 992);
    // On a narrow window the drawer has to be opened by hand before its fields can be read.
    if (!visivel(QStringLiteral("FiltrosWidget"))) ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    EXPECT_EQ(campo(QStringLiteral("FiltroPeriodoInicial")), QString());
    EXPECT_EQ(campo(QStringLiteral("FiltroPeriodoFinal")), QString());
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista ContasReceber"));
    ASSERT_NE(lista, nullptr);
    // Four receivables were stored, but a2 has a receipt, so three are open.
    ASSERT_EQ(lista->model()->rowCount(), 3);
    const auto linha = [lista](int n) { return semNbsp(lista->model()->index(n, 0).data().toString()); };
    // The empty name sorts before Ana and Bia, which puts the orphan first.
    EXPECT_TRUE(linha(0).startsWith(QStringLiteral(" | R$ 7,00 | Doc: doc-orfa"))) << linha(0).toStdString();
    // Due on 15 January and read on 1 March, a1 is 45 days late: 100,00 plus a 2,00 fine and 3,00
    // interest makes 105,00.
    EXPECT_EQ(linha(1), QStringLiteral("Ana | R$ 100,00 | Doc: doc-a1 | Multa: R$ 2,00 | Emissão: 02/01/2026 | "
                                       "Juros: R$ 3,00 | Venc: 15/01/2026 | A liquidar: R$ 105,00"));
    EXPECT_TRUE(linha(2).startsWith(QStringLiteral("Bia | R$ 40,00"))) << linha(2).toStdString();
    // 105,00 for Ana, 40,00 for Bia, not yet due, and 7,00 for the orphan.
    EXPECT_EQ(texto(QStringLiteral("ValorTotalAtivo")), QStringLiteral("R$ 152,00"));
    // The 60,00 received for a2 doesn't count, since the totals cover only the listed rows.
    EXPECT_EQ(texto(QStringLiteral("ValorTotalLiquidado")), QStringLiteral("R$ 0,00"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    // The amounts fit on this card: it stands still.
    auto* totais = ScreenTest::find<QScrollArea>(QStringLiteral("TotaisContasReceber"));
    ASSERT_NE(totais, nullptr);
    EXPECT_EQ(totais->horizontalScrollBar()->maximum(), 0);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("dashboard"));
}

TEST_P(ContasReceberPageTest, TheDashboardFlagIsClearedAlsoWhenTheQueryFails) {
    AppController::instance().setRelatorioAbertoPeloDashboard(true);
    // Holds the query back, so the failure comes at a chosen moment, after the page has started
    // waiting for it.
    consulta.reter = true;
    abrir();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    // The page clears the flag before it shows the dialog, so once the dialog exists this can be
    // checked without another wait.
    EXPECT_FALSE(AppController::instance().relatorioAbertoPeloDashboard());
    EXPECT_FALSE(controller->filtrando());
    // A failed query doesn't count as a filter applied, so the page keeps its first placeholder.
    EXPECT_FALSE(controller->contasFiltradas());
}

// A settled row shows the green "Recebido" box; on a card narrower than its amounts (a phone's
// width) they scroll sideways and the "Liquidado" amount can be brought into view.
TEST_P(ContasReceberPageTest, ASettledRowShowsWhatWasReceivedAndWideTotalsScrollSideways) {
    cliente("ana", "Ana");
    conta("a1", "ana", 123456789.5, dia(4, 15));
    conta("a2", "ana", 987654321.25, dia(4, 15));
    receber("a2", dia(2, 1, 10), 987654300);
    abrir();
    // Asks the controller directly, with no period, instead of setting the panel; the page follows
    // through the changed signal.
    ScreenTest::await(controller->filtrar({.situacao = ContasReceberSituacao::Qualquer}));
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista ContasReceber"));
    ASSERT_NE(lista, nullptr);
    // Both rows belong to Ana, so the settled one is found by its text and not by an assumed
    // position.
    QString settled;
    for (int n = 0; n < lista->model()->rowCount(); ++n)
        if (semNbsp(lista->model()->index(n, 0).data().toString()).contains(QStringLiteral("Recebido")))
            settled = semNbsp(lista->model()->index(n, 0).data().toString());
    // 987.654.321,25 less the 987.654.300,00 received leaves 21,25, shown as Reparcelado.
    EXPECT_TRUE(settled.endsWith(QStringLiteral("Recebido | R$ 987.654.300,00 | 01/02/2026 | Reparcelado: R$ 21,25")))
        << settled.toStdString();

    QWidget* cartao = ScreenTest::find(QStringLiteral("CardTotalizadores"));
    ASSERT_NE(cartao, nullptr);
    // A fixed narrow card forces the overflow at every window size, not only on the portrait one.
    cartao->setFixedWidth(280);
    ASSERT_TRUE(ScreenTest::settle());
    auto* totais = ScreenTest::find<QScrollArea>(QStringLiteral("TotaisContasReceber"));
    ASSERT_NE(totais, nullptr);
    QScrollBar* barra = totais->horizontalScrollBar();
    ScreenTest::saveScreenshot(nome("estreito"));
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
    auto* liquidado = ScreenTest::find<QLabel>(QStringLiteral("ValorTotalLiquidado"));
    ASSERT_NE(liquidado, nullptr);
    // The label's rectangle is translated into the viewport's coordinates, so containment means
    // the whole amount is visible after scrolling.
    const QRect dentro = QRect(liquidado->mapTo(totais->viewport(), QPoint(0, 0)), liquidado->size());
    EXPECT_TRUE(totais->viewport()->rect().contains(dentro)) << dentro.x() << " " << dentro.width();
}

// 1024 lies just above the 992 limit, so it exercises the docked panel with little room to spare.
INSTANTIATE_TEST_SUITE_P(Tamanhos, ContasReceberPageTest, ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait));

}  // namespace contas_receber_page_test
