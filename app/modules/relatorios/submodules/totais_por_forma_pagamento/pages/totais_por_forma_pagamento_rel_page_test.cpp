/*
 * Drives the totals page and the operations page it leads to, over the local repositories and at
 * several window sizes. The fixture builds both pages by hand: the totals page gets a callback
 * that records the route and arguments a row asks for, and a test passes those arguments on to the
 * operations page itself, so the module's own routes are not used. Queries go through the
 * fixture's executor and rows appear later, so the tests wait on the controller or settle the
 * screen before they read widgets.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/totais_por_forma_pagamento_rel_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/components/total_por_forma_pagamento_list_tile.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/pages/operacoes_por_forma_pagamento_rel_page.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace totais_por_forma_pagamento_rel_page_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;

// Money texts carry a no-break space after the currency sign; with a plain one they can be
// compared with ordinary literals such as "R$ 20,00".
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

// Each test runs once per window size, which the base asks for through tamanho(). The pages are
// pushed on the base's window, and widgets are found by object name.
class TotaisPorFormaPagamentoRelPageTest : public caixa_database_test::CaixaTelaTest,
                                          public ::testing::WithParamInterface<QSize> {
protected:
    QSize tamanho() const override { return GetParam(); }

    // Pushes a totals page that shares the fixture's controller, so a test can watch the filtering
    // from outside the page.
    TotaisPorFormaPagamentoRelPage* abrir() {
        auto* page = new TotaisPorFormaPagamentoRelPage(
            controller, &AppController::instance(),
            std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()),
            [this](const QString& rota, const QVariantMap& dados) {
                // Routes are appended, not overwritten, so a test can tell one opening from two
                // and see that a click opened nothing.
                abertas << rota;
                argumentos = dados;
                return RouteResult();
            });
        janela->pushPage(page, QStringLiteral("/relatorios/totais_por_forma_pagamento"));
        // An EXPECT, since gtest's ASSERT macros need a function returning void; a page that does
        // not show in time is reported and still returned.
        EXPECT_TRUE(ScreenTest::waitFor([page] { return page->isVisible(); }));
        return page;
    }
    // The operations page the module's route builds from the arguments a row handed over.
    OperacoesPorFormaPagamentoRelPage* abrirOperacoes(const QVariantMap& dados) {
        // The second service is null here, while the module supplies a receipt configuration
        // service. The one export these tests trigger is expected to end in the error dialog.
        auto* page = OperacoesPorFormaPagamentoRelPage::daRota(
            std::make_shared<OperacoesPorFormaPagamentoRelController>(
                OperacoesPorFormaPagamentoRelController::Servicos{&AppController::instance(), nullptr}),
            dados);
        janela->pushPage(page, QStringLiteral("/relatorios/totais_por_forma_pagamento/totais_por_forma_pagamento_operacoes"));
        EXPECT_TRUE(ScreenTest::waitFor([page] { return page->isVisible(); }));
        return page;
    }
    // False both for a hidden widget and for one that does not exist, so a negative expectation
    // does not tell the two apart.
    static bool visivel(const QString& chave) {
        const QWidget* w = ScreenTest::find(chave);
        return w && w->isVisible();
    }
    // Null until the list has built the row, so a test waits for the first row before it
    // dereferences one.
    static TotalPorFormaPagamentoListTile* linha(const QString& forma) {
        return ScreenTest::find<TotalPorFormaPagamentoListTile>(QStringLiteral("FormaPagamento ") + forma);
    }
    // The size is part of the name so that the runs do not overwrite each other's screenshots:
    // "filtrado" at 1024 by 768 gives "totais_forma_pagamento_filtrado_1024x768".
    static QString nome(const char* caso) {
        return QStringLiteral("totais_forma_pagamento_%1_%2x%3")
            .arg(QLatin1String(caso))
            .arg(GetParam().width())
            .arg(GetParam().height());
    }

    // What the last clicked row asked for; both are written by the callback given to the page in
    // abrir().
    QStringList abertas;
    QVariantMap argumentos;
    // Must stay declared before the controller, whose initializer calls consulta.executor():
    // members are initialised in the order of their declaration.
    ConsultaRetida consulta;
    std::shared_ptr<TotaisPorFormaPagamentoRelController> controller = std::make_shared<TotaisPorFormaPagamentoRelController>(
        TotaisPorFormaPagamentoRelController::Servicos{
            std::make_shared<TotaisPorFormaPagamentoRelService>(TotaisPorFormaPagamentoRelService::Fontes{
                std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(),
                std::make_shared<VendaRepositoryLocal>()}),
            &AppController::instance(), consulta.executor()});
};

// "Filtrar" lists the eight methods; cash opens its operations with the period of that
// filtering, also after the panel's period has changed since, and its page lists the sale, its
// change as a line of its own and the withdrawal, with their total.
TEST_P(TotaisPorFormaPagamentoRelPageTest, FilteringListsEveryMethodAndCashOpensTheOperationsOfTheLastFiltering) {
    // Cash ends at 100 received, less 50 of change, less 30 withdrawn: the 20 expected both on the
    // totals page and on the operations page.
    venda("v1", F::dinheiro, 100, dia(3, 10), 50);
    sangria(-30, dia(3, 9));
    TotaisPorFormaPagamentoRelPage* page = abrir();
    ASSERT_TRUE(ScreenTest::settle());
    // The page may hold several placeholders, so one visible with the right message is enough.
    bool pedeFiltragem = false;
    for (auto* w : page->findChildren<NenhumRegistroWidget*>())
        pedeFiltragem |= w->isVisible() && w->message() == QStringLiteral("Aplique o filtro para exibir os resultados desejados.");
    EXPECT_TRUE(pedeFiltragem);
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("BtnExportarPdf"))->isVisible());
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    // Both conditions are needed: not loading is also true before the click has started anything,
    // and filtrado() tells that a filtering has been listed.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    ASSERT_EQ(controller->totaisPorFormaPagamento().size(), 8);
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("TotalFormasPagamento"))->text()), QStringLiteral("R$ 20,00"));
    // The controller's state says nothing of the widgets, so the row is waited for on its own.
    ASSERT_TRUE(ScreenTest::waitFor([] { return linha(QStringLiteral("Dinheiro")) != nullptr; }));
    EXPECT_TRUE(linha(QStringLiteral("Dinheiro"))->habilitado());
    EXPECT_FALSE(linha(QStringLiteral("Pix"))->habilitado());
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("BtnExportarPdf"))->isVisible());
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("filtrado"));

    EXPECT_NE(linha(QStringLiteral("Dinheiro"))->findChild<QLabel*>(QStringLiteral("Seta")), nullptr);
    // Pix has no movement in the data above, so its row is disabled and the click must leave the
    // list of opened routes empty.
    ScreenTest::click(linha(QStringLiteral("Pix")));
    EXPECT_TRUE(abertas.isEmpty()) << "a method without movements opens nothing";

    // Changes the panel without filtering again. If the row read the panel instead of the last
    // filtering, the start asserted below would no longer be the beginning of day 3.
    page->periodo()->set7D();
    ScreenTest::click(linha(QStringLiteral("Dinheiro")));
    // Equality with a list of one also proves that the earlier click on Pix added nothing.
    ASSERT_EQ(abertas, QStringList{"./totais_por_forma_pagamento_operacoes"});
    EXPECT_EQ(argumentos.value("dataHoraInicial").toDateTime(), dia(3, 0));

    OperacoesPorFormaPagamentoRelPage* operacoes = abrirOperacoes(argumentos);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("operacoes"));
    EXPECT_EQ(operacoes->controller().dataHoraInicial(), dia(3, 0)) << "the filtering's period, not the panel's";
    const auto* titulo = operacoes->findChild<QLabel*>(QStringLiteral("AppBarTitle"));
    ASSERT_NE(titulo, nullptr);
    // The title's tooltip can hold zero-width spaces, which are invisible but would break the
    // comparison.
    EXPECT_EQ(QString(titulo->toolTip()).remove(QChar(0x200B)), QStringLiteral("Dinheiro"));
    const auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista Operacoes"));
    ASSERT_NE(lista, nullptr);
    // One sale gives two lines, 100 and its change of -50; the withdrawal of -30 is the third.
    ASSERT_EQ(lista->model()->rowCount(), 3);
    QStringList linhas;
    for (int i = 0; i < 3; ++i) linhas << semNbsp(lista->model()->index(i, 0).data().toString());
    // Filtering first ties the amount to the change's line; the same text in another line would
    // not satisfy it.
    EXPECT_TRUE(linhas.filter(QStringLiteral("Troco/Saída da Negociação")).join("").contains(QStringLiteral("-R$ 50,00")))
        << linhas.join(" | ").toStdString();
    EXPECT_EQ(linhas.filter(QStringLiteral("Sangria")).size(), 1);
    EXPECT_EQ(semNbsp(ScreenTest::find<QLabel>(QStringLiteral("TotalOperacoes"))->text()), QStringLiteral("R$ 20,00"));
    EXPECT_TRUE(visivel(QStringLiteral("Cabecalho Operação")));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    EXPECT_FALSE(visivel(QStringLiteral("BtnFiltros"))) << "nothing to filter here";
    EXPECT_FALSE(visivel(QStringLiteral("BtnFiltrosWidget")));

    // Without company data the PDF is refused in the error dialog and the page stays usable.
    ScreenTest::find<ExportarButtonWidget>(QStringLiteral("ExportarButtonWidget"))->opcoes()->actions().at(0)->trigger();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    // The loading flag must be down again after the refusal, not only after a PDF that succeeds.
    EXPECT_FALSE(operacoes->controller().loadingReport());
}

// A method the totals list without operations opens on its placeholder, and a route without
// its group is refused.
TEST_P(TotaisPorFormaPagamentoRelPageTest, AMethodWithoutOperationsShowsItsPlaceholder) {
    // Built by hand with a method and no operations, as the service returns it for a method
    // without movements. Period and device are left out, as the route allows.
    TotalPorFormaPagamentoRelDto pix;
    pix.formaPagamento = F::pix;
    OperacoesPorFormaPagamentoRelPage* page =
        abrirOperacoes({{QStringLiteral("totalPorFormaPagamento"), QVariant::fromValue(pix)}});
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("operacoes_vazio"));
    bool placeholder = false;
    for (auto* w : page->findChildren<NenhumRegistroWidget*>())
        placeholder |= w->isVisible() && w->message() == QStringLiteral("Nenhuma operação realizada com a forma de pagamento selecionada.");
    EXPECT_TRUE(placeholder);
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    // The missing group must be reported as an AppException with a message for the user. Returning
    // normally is recorded as a failure, and another exception type escapes the catch and fails
    // the test.
    try {
        OperacoesPorFormaPagamentoRelPage::daRota(nullptr, {});
        ADD_FAILURE() << "a page without its group";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Forma de pagamento não informada."));
    }
}

// The panel opens by itself on entry only where it is a drawer: a window opened wide and
// narrowed later shows the list, the panel behind its button.
TEST_P(TotaisPorFormaPagamentoRelPageTest, TheDrawerOpensOnEntryOnlyWhereThereIsOne) {
    abrir();
    ASSERT_TRUE(ScreenTest::settle());
    // Wider than tall stands for the docked layout: 1024 by 768 is wide, 768 by 1366 is narrow.
    const bool largo = GetParam().width() > GetParam().height();
    EXPECT_TRUE(visivel(QStringLiteral("FiltrosWidget"))) << "docked when wide, the drawer opened when narrow";
    // For the narrow run this is the size it already has, so the drawer opened on entry is still
    // open; for the wide runs the panel turns from docked into a closed drawer.
    ScreenTest::showAt(janela.get(), QSize(768, 1366));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("estreitada"));
    EXPECT_EQ(visivel(QStringLiteral("FiltrosWidget")), !largo);
    EXPECT_TRUE(visivel(QStringLiteral("BtnFiltros")));
    // One click inverts the state just checked: closed becomes open in the runs that began wide,
    // open becomes closed in the narrow one.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(visivel(QStringLiteral("FiltrosWidget")), largo) << "the button opens and closes it";
}

// The middle size is landscape but small, which covers the docked layout with little room; the
// last one is the drawer's.
INSTANTIATE_TEST_SUITE_P(Tamanhos, TotaisPorFormaPagamentoRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace totais_por_forma_pagamento_rel_page_test
