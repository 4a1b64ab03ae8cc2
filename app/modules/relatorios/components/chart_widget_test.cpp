/*
 * Checks the chart by geometry: the text boxes it reports are compared with bar ends that the test
 * maps through the same chart. The points go in first and the widget is shown afterwards, because
 * the boxes depend on the plot area and that follows from the size on screen. The second test then
 * replaces the points of a widget already shown, to see the height shrink back to the card.
 */
#include "app/modules/relatorios/components/chart_widget.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QScrollArea>
#include <QScrollBar>

#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

namespace chart_widget_test {

QList<EvolucaoVendaDto> pontos(const QList<std::pair<int, double>>& valores) {
    QList<EvolucaoVendaDto> r;
    for (const auto& [chave, valor] : valores) r << EvolucaoVendaDto{chave, valor};
    return r;
}

class ChartWidgetTest : public ::testing::Test {
protected:
    // The chart is a fixture member, so it is already built when this runs: its bar and axis
    // colours were read in the constructor, while the value texts read the theme at each drawing.
    void SetUp() override { AppTheme().apply(*qApp); }

    ChartWidget grafico{[](int chave) { return QStringLiteral("h%1").arg(chave); }};
};

// A long bar writes its value inside its end, a short one just past it, a negative one past its
// end on the left; the bars keep the points' order and names.
TEST_F(ChartWidgetTest, EachValueIsWrittenInsideItsBarWhenItFitsElsePastItsEnd) {
    // The range spans at least 1040, so on a 700 wide card the bar of 1 is under a pixel and the
    // bar of -40 at most about 27 pixels, both too short for their text.
    grafico.setPontos(pontos({{9, 1000}, {10, 1}, {11, -40}}));
    ScreenTest::showAt(&grafico, {700, 400});
    ScreenTest::saveScreenshot(QStringLiteral("chart_widget_valores"));
    auto* nomes = qobject_cast<QBarCategoryAxis*>(grafico.grafico()->axes(Qt::Vertical).first());
    EXPECT_EQ(nomes->categories(), (QStringList{"h11", "h10", "h9"})) << "from the bottom";
    auto* serie = qobject_cast<QHorizontalBarSeries*>(grafico.grafico()->series().first());
    const QList<ChartWidget::ValorNaBarra> valores = grafico.valoresNasBarras();
    ASSERT_EQ(valores.size(), 3);
    struct Caso {
        const char* texto;
        bool dentro;
    };
    // A no-break space follows the currency sign and the minus stands before it; a plain space
    // here would fail the comparison.
    const Caso casos[] = {{"R$\u00a01.000,00", true}, {"R$\u00a01,00", false}, {"-R$\u00a040,00", false}};
    const QRectF plano = grafico.grafico()->plotArea();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(casos[i].texto);
        const ChartWidget::ValorNaBarra& v = valores.at(i);
        EXPECT_EQ(v.texto, QString::fromUtf8(casos[i].texto));
        EXPECT_EQ(v.dentro, casos[i].dentro);
        const double valor = grafico.pontos().at(i).valor;
        // The series holds the points from the last.
        const qreal barra = 2 - i;
        // The negative point takes the range below zero, so a bar's start is not the plot's left
        // edge and has to be mapped.
        const qreal zero = grafico.grafico()->mapToPosition(QPointF(0, barra), serie).x();
        const QPointF fim = grafico.grafico()->mapToPosition(QPointF(valor, barra), serie);
        EXPECT_NEAR(v.area.center().y(), fim.y(), 1) << "centred on its bar";
        if (v.dentro) {
            EXPECT_GT(v.area.left(), zero);
            EXPECT_LT(v.area.right(), fim.x());
        } else if (valor > 0) {
            EXPECT_GT(v.area.left(), fim.x());
        } else {
            EXPECT_LT(v.area.right(), fim.x());
        }
        // One pixel of slack on each side; this is what checks that the scale leaves room past the
        // longest bars.
        EXPECT_TRUE(plano.adjusted(-1, -1, 1, 1).contains(v.area)) << "inside the chart's plot";
    }
    // The first point is the top bar.
    EXPECT_LT(valores.at(0).area.top(), valores.at(1).area.top());
}

// 15 a bar plus 48, at least the card's height: 60 bars outgrow the card and scroll; three fill
// it.
TEST_F(ChartWidgetTest, TheChartGrowsWithItsBarsAndScrollsInsideTheCard) {
    QList<std::pair<int, double>> muitos;
    for (int i = 0; i < 60; ++i) muitos.append({i, 10.0 * (i + 1)});
    grafico.setPontos(pontos(muitos));
    // 60 bars need 60 * 15 + 48 = 948, more than the 768 given here, so the height comes from the
    // bars.
    ScreenTest::showAt(&grafico, {700, 768});
    EXPECT_EQ(grafico.alturaDoGrafico(), 60 * 15 + 48);
    EXPECT_FALSE(grafico.grafico()->axes(Qt::Vertical).first()->labelsTruncated()) << "every bar keeps its name";
    EXPECT_EQ(grafico.rolagem()->widget()->height(), 60 * 15 + 48);
    EXPECT_TRUE(grafico.rolagem()->verticalScrollBar()->isVisible());
    EXPECT_GT(grafico.rolagem()->verticalScrollBar()->maximum(), 0);
    ScreenTest::saveScreenshot(QStringLiteral("chart_widget_rolagem"));
    grafico.setPontos(pontos({{1, 5}, {2, 6}, {3, 7}}));
    // The scroll area may drop its bar only after handling the new height in the event loop, so
    // the test waits before it measures the viewport.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !grafico.rolagem()->verticalScrollBar()->isVisible(); }));
    EXPECT_EQ(grafico.alturaDoGrafico(), grafico.rolagem()->viewport()->height());
    // Three bars need only 93, so a larger height shows that the viewport decided it.
    EXPECT_GT(grafico.alturaDoGrafico(), 3 * 15 + 48);
}

}  // namespace chart_widget_test
