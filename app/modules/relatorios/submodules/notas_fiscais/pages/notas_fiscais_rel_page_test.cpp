#include "app/modules/relatorios/submodules/notas_fiscais/pages/notas_fiscais_rel_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>

#include "app/modules/relatorios/components/linhas_relatorio_model.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "app/shared/components/info/nenhum_registro_widget.h"

namespace notas_fiscais_rel_page_test {

class NotasFiscaisRelPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    NotasFiscaisRelPage* abrirPagina(std::optional<int> filtroPeriodo = std::nullopt) {
        auto* page = new NotasFiscaisRelPage(controller, &app, filtroPeriodo);
        abrir(page, QStringLiteral("/relatorios/notas_fiscais"));
        return page;
    }

    static QString texto(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        return label ? label->text().replace(QChar(0xA0), u' ') : QStringLiteral("<none>");
    }

    static bool pedeFiltragem() {
        for (auto* w : qApp->allWidgets())
            if (auto* n = qobject_cast<NenhumRegistroWidget*>(w);
                n && n->isVisible() && n->message() == QStringLiteral("Aplique o filtro para exibir os resultados desejados."))
                return true;
        return false;
    }

    void filtrar() {
        if (!visivel(QStringLiteral("FiltrosWidget"))) ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    }

    // Today's documents: the period the page starts with.
    static QString hoje(int hora) {
        return BaseDtoTime::toIso(QDateTime(BaseDtoTime::now().date(), QTime(hora, 0)));
    }

    std::shared_ptr<NotasFiscaisRelController> controller = std::make_shared<NotasFiscaisRelController>(
        NotasFiscaisRelController::Servicos{std::make_shared<NotaFiscalRepositoryLocal>(), &app, nullptr, consulta.executor()});
};

// The panel opens by itself (a drawer on a narrow screen) over today's period and nothing is
// read until "Filtrar"; then each document shows its situation as a badge of its colour, the
// cancelled one's value in red, a batch in processing without badge, and the card counts and
// sums them all.
TEST_P(NotasFiscaisRelPageTest, FiltrarListsTodaysDocumentsWithTheirBadgesAndTotals) {
    using S = EnumSituacaoNotaFiscal;
    notaFiscal("a", {.numero = 1520, .valor = 12.5, .emissao = hoje(8)});
    notaFiscal("c", {.situacao = S::cancelada, .numero = 1521, .valor = 7.5, .emissao = hoje(9)});
    notaFiscal("l", {.situacao = S::loteEmProcessamento, .numero = 1522, .valor = 1, .emissao = hoje(10)});
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista NotasFiscais"));
    ASSERT_NE(lista, nullptr);
    auto* model = qobject_cast<LinhasRelatorioModel*>(lista->model());
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    const QString data = BaseDtoTime::now().date().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(model->index(0, 0).data().toString().replace(QChar(0xA0), u' '),
              data + QStringLiteral(" 08:00 | Autorizada | NFC-e Núm/Série: 1520/1 | R$ 12,50"));
    const LinhaRelatorio autorizada = model->linha(0);
    EXPECT_TRUE(autorizada.first().selo);
    EXPECT_EQ(autorizada.first().corDireita, QColor(0x43, 0xA0, 0x47));
    EXPECT_FALSE(autorizada.last().corDireita.isValid());
    EXPECT_EQ(model->linha(1).first().corDireita, QColor(0xE5, 0x39, 0x35));
    EXPECT_EQ(model->linha(1).last().corDireita, QColor(0xE5, 0x39, 0x35)) << "a cancelled value is red";
    EXPECT_EQ(model->linha(2).first().textos.last(), QString()) << "no badge";
    EXPECT_EQ(texto(QStringLiteral("QtdNotasFiscais")), QStringLiteral("3"));
    EXPECT_EQ(texto(QStringLiteral("ValorTotalNotasFiscais")), QStringLiteral("R$ 21,00"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("notas_fiscais_rel"));
}

// From the dashboard with a preset the page reads at once, without situation or model, and
// clears the dashboard's mark; an empty period then says nothing was found, without export.
TEST_P(NotasFiscaisRelPageTest, TheDashboardsPresetFiltersAtOnce) {
    app.setRelatorioAbertoPeloDashboard(true);
    abrirPagina(0);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    EXPECT_FALSE(app.relatorioAbertoPeloDashboard());
    EXPECT_FALSE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, NotasFiscaisRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace notas_fiscais_rel_page_test
