/*
 * Drives the sales report screen over a real database at three window sizes. Each test writes its
 * sales first, then opens the page, either as the menu does, without a preset, or as a dashboard
 * shortcut does, with preset 0 and the application's flag set. Results are checked in the
 * controller, in the widgets found by key and in the text of the PDF. The query executor can hold
 * a reading and make it fail, which lets a test look at the state in the middle of it.
 */
#include "app/modules/relatorios/submodules/vendas/pages/vendas_rel_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "testing/pdf_command_line_tools.h"

namespace vendas_rel_page_test {

using caixa_database_test::dia;

// Formatted money can hold no-break spaces, which would not equal the plain blanks of the expected
// texts.
QString semNbsp(QString texto) { return texto.replace(QChar(0xA0), u' '); }

class VendasRelPageTest : public caixa_database_test::CaixaTelaTest, public ::testing::WithParamInterface<QSize> {
protected:
    // The suite's parameter is the window size, so each test body runs once per size.
    QSize tamanho() const override { return GetParam(); }
    void SetUp() override {
        CaixaTelaTest::SetUp();
        DadosEmpresaDto empresa;
        // The company's name is looked for in the PDF's text.
        empresa.nome = QStringLiteral("Pão Quente");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        AppController::instance().setDadosEmpresa(empresa);
    }
    void TearDown() override {
        // The application controller is one instance for the whole process, so the flag and the
        // company would otherwise leak into the next test.
        AppController::instance().setRelatorioAbertoPeloDashboard(false);
        AppController::instance().setDadosEmpresa(std::nullopt);
        CaixaTelaTest::TearDown();
    }

    // A finished sale with its net total; `cancelada`: by the user.
    void vendaDe(const QString& id, double total, const QDateTime& quando, bool cancelada = false) {
        venda(id, EnumFormaPagamento::dinheiro, total, quando);
        // Total and net total are set to the same value, so the report's sum can be worked out
        // from the amounts a test writes.
        db()->execute("UPDATE venda SET valor_total = ?, valor_total_liquido = ? WHERE id_venda = ?", {total, total, id});
        // Cancelling takes both columns: the deletion time and the mark that the user did it.
        if (cancelada)
            db()->execute("UPDATE venda SET data_hora_deletado = ?, cancelada_pelo_usuario = 1 WHERE id_venda = ?",
                          {BaseDtoTime::toColumn(quando), id});
    }

    // Returns once the page is visible; the page's own start is queued from its show event, so a
    // test still has to wait for what it expects.
    VendasRelPage* abrir(std::optional<int> filtroPeriodo) {
        auto* page = new VendasRelPage(controller, &AppController::instance(),
                                       std::make_shared<DispositivoClienteService>(
                                           std::make_shared<DispositivoClienteRepositoryLocal>()),
                                       filtroPeriodo);
        janela->pushPage(page, QStringLiteral("/relatorios/vendas"));
        EXPECT_TRUE(ScreenTest::waitFor([page] { return page->isVisible(); }));
        return page;
    }
    static QString texto(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        // A missing label gives a text that fails the comparison readably instead of a null
        // access.
        return label ? semNbsp(label->text()) : QStringLiteral("<none>");
    }
    static bool visivel(const QString& chave) {
        QWidget* w = ScreenTest::find(chave);
        return w && w->isVisible();
    }
    static QString nome(const char* caso) {
        // The size is part of the name, so the runs of one test do not overwrite each other's
        // screenshots.
        return QStringLiteral("vendas_rel_%1_%2x%3").arg(QLatin1String(caso)).arg(GetParam().width()).arg(GetParam().height());
    }

    // Declared before the controller, which takes its executor while being built.
    ConsultaRetida consulta;
    std::shared_ptr<VendasRelController> controller = std::make_shared<VendasRelController>(VendasRelController::Servicos{
        std::make_shared<VendaService>(VendaService::Dependencias{.repository = std::make_shared<VendaRepositoryLocal>()}),
        &AppController::instance(), recibos.comprovantes, consulta.executor()});
};

TEST_P(VendasRelPageTest, FromTheMenuNothingIsReadAndTheFilterPanelAsksForAFiltering) {
    // A sale is stored, so an empty list shows that nothing was read and not that there was
    // nothing to find.
    vendaDe("v1", 42, dia(3, 9));
    abrir(std::nullopt);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(controller->vendas().isEmpty());
    // The panel stands beside the list on a wide screen and opens as a drawer on a narrow one.
    EXPECT_TRUE(visivel(QStringLiteral("FiltrosWidget")));
    bool pedeFiltragem = false;
    // The page may hold several empty-state widgets, so the visible one with this message is
    // searched for.
    for (auto* w : pagina()->findChildren<NenhumRegistroWidget*>())
        pedeFiltragem |= w->isVisible() && w->message() == QStringLiteral("Aplique o filtro para exibir os resultados desejados.");
    EXPECT_TRUE(pedeFiltragem);
    // No rows, no column titles.
    EXPECT_FALSE(visivel(QStringLiteral("Cabecalho Venda")));
    ScreenTest::saveScreenshot(nome("menu"));
}

// The dashboard's shortcut sets the flag: the report reads today's active sales at once with
// kind "Qualquer", clears the flag, and its PDF repeats the filters and totals of the rows.
TEST_P(VendasRelPageTest, OpenedFromTheDashboardItListsTodaysSalesAtOnceAndClearsTheFlag) {
    // Only v1 and v2 may be listed: 42 + 10.5 = 52.50. The others fail one condition each:
    // "cancelada" is not active, "zero" has no net total above 0 and "ontem" is from the day
    // before.
    vendaDe("v1", 42, dia(3, 9));
    vendaDe("v2", 10.5, dia(3, 10));
    vendaDe("cancelada", 7, dia(3, 11), true);
    vendaDe("zero", 0, dia(3, 11));
    vendaDe("ontem", 500, dia(2, 10));
    // Set before the page opens, as a shortcut would, so that its clearing can be observed.
    AppController::instance().setRelatorioAbertoPeloDashboard(true);
    abrir(0);
    // Both conditions are needed: `filtrado` alone does not say that the reading has ended.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    EXPECT_FALSE(AppController::instance().relatorioAbertoPeloDashboard());
    ASSERT_EQ(controller->qtdVendas(), 2);
    EXPECT_EQ(texto(QStringLiteral("QtdVendas")), QStringLiteral("2"));
    EXPECT_EQ(texto(QStringLiteral("ValorTotalVendas")), QStringLiteral("R$ 52,50"));
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista Vendas"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->model()->rowCount(), 2);
    EXPECT_TRUE(visivel(QStringLiteral("Cabecalho Venda")));
    EXPECT_TRUE(visivel(QStringLiteral("Cabecalho Total")));
    // Newest first; the codes come from the fixture's running count.
    const QString primeira = semNbsp(lista->model()->index(0, 0).data().toString());
    // v2, sold at 10:00, comes before v1, sold at 09:00. The code between "Nº " and the amount is
    // not compared.
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("Nº ")) && primeira.contains(QStringLiteral(" | R$ 10,50 | 03/01/2026 10:00")))
        << primeira.toStdString();
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("dashboard"));

    // Line breaks and runs of blanks in the extracted text are collapsed, so that phrases match
    // wherever the layout breaks them.
    const QString pdf = pdfTexto(controller->relatorio().pdfReport().generate()).simplified();
    for (const char* esperado : {"Vendas", "Pão Quente", "Período:", "03/01/2026 00:00 até 03/01/2026 23:59",
                                 "Situação da venda:", "Ativa", "Tipo de venda:", "Qualquer", "Qtd. de vendas: 2",
                                 "03/01/2026 09:00", "42,00", "10,50", "52,50"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
    // The amount of yesterday's sale must be missing from the document as well as from the list.
    EXPECT_FALSE(pdf.contains(QStringLiteral("500,00"))) << pdf.toStdString();
}

TEST_P(VendasRelPageTest, TheDashboardFlagIsClearedAlsoWhenTheQueryFails) {
    vendaDe("v1", 42, dia(3, 9));
    AppController::instance().setRelatorioAbertoPeloDashboard(true);
    // Holds the reading, so the flag can be checked while the query is still pending and again
    // after it has failed.
    consulta.reter = true;
    abrir(0);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    // The flag lasts as long as the reading does; it is not cleared on opening.
    EXPECT_TRUE(AppController::instance().relatorioAbertoPeloDashboard());
    // Releases the held query as a failure.
    consulta.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    EXPECT_FALSE(AppController::instance().relatorioAbertoPeloDashboard());
    // A failed reading still counts as a filtering, and it must not leave the page waiting.
    EXPECT_TRUE(controller->filtrado());
    EXPECT_FALSE(controller->loading());
    EXPECT_TRUE(controller->vendas().isEmpty());
}

// A wide landscape size, a smaller landscape one and a portrait one, so both the side panel and
// the drawer are exercised.
INSTANTIATE_TEST_SUITE_P(Tamanhos, VendasRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace vendas_rel_page_test
