#include "app/shared/components/tour/tour_guiado_overlay.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "testing/screen_testing.h"

// A tour counts as seen (its finish runs) only when it showed a stop: one without stops, or whose
// widgets all went away before it opened, neither darkens the page nor finishes, even when it is
// ended on leaving the page.
TEST(TourGuiadoOverlay, FinishesAsSeenOnlyWhenItShowedAStop) {
    enum class Fim { Toque, Saida };
    const struct {
        const char* nome;
        int paradas;         // stops given
        bool alvoRemovido;   // every stop's widget deleted before the tour opens
        Fim fim;
        bool mostrado;
        int terminos;
    } casos[] = {
        {"one stop, tapped", 1, false, Fim::Toque, true, 1},
        {"two stops, tapped through", 2, false, Fim::Toque, true, 1},
        {"one stop, left", 1, false, Fim::Saida, true, 1},
        {"no stop, left", 0, false, Fim::Saida, false, 0},
        {"the stop's widget gone, left", 1, true, Fim::Saida, false, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QWidget pagina;
        pagina.resize(800, 600);
        QList<TourGuiadoAlvo> alvos;
        for (int i = 0; i < caso.paradas; ++i) {
            auto* botao = new QPushButton(QStringLiteral("Botão"), &pagina);
            botao->move(100 * (i + 1), 40);
            alvos.append({QStringLiteral("parada %1").arg(i), botao, QStringLiteral("Título"), QStringLiteral("Texto")});
        }
        if (caso.alvoRemovido)
            for (const TourGuiadoAlvo& alvo : alvos) delete alvo.alvo.data();
        pagina.show();
        int terminos = 0;
        QPointer<TourGuiadoOverlay> tour = new TourGuiadoOverlay(&pagina, alvos, [&terminos] { ++terminos; });
        EXPECT_EQ(tour->isVisible(), caso.mostrado);
        if (caso.fim == Fim::Toque) {
            for (int i = 0; i < caso.paradas; ++i) QTest::mouseClick(tour, Qt::LeftButton, {}, QPoint(5, 5));
        } else if (tour) {
            tour->terminar();
            tour->terminar();
        }
        EXPECT_TRUE(!tour || tour->terminado());
        EXPECT_EQ(terminos, caso.terminos);
        ASSERT_TRUE(ScreenTest::waitFor([&tour] { return !tour; })) << "the overlay goes away";
    }
}
