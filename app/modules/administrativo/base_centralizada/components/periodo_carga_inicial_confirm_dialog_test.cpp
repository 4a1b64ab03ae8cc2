/*
 * Drives the real dialog through simulated clicks and key presses and checks both what it shows
 * and what it answers. Each test registers a handler for the dialog's appearance, then opens the
 * dialog and waits. The handler does the operator's part and must end by closing the dialog, since
 * the wait lasts until the dialog answers.
 */
#include "app/modules/administrativo/base_centralizada/components/periodo_carga_inicial_confirm_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "app/shared/components/buttons/default_segmented_button.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace periodo_carga_inicial_confirm_dialog_test {

using Resultado = PeriodoCargaInicialConfirmDialog::Resultado;

class PeriodoCargaInicialConfirmDialogTest : public ::testing::Test {
protected:
    // The theme is applied before the window is shown and before a test builds the dialog, whose
    // widgets belong to the themed interface.
    void SetUp() override {
        AppTheme().apply(*qApp);
        ScreenTest::showAt(&janela, QSize(1024, 768));
    }
    void TearDown() override { ScreenTest::stopWatching(); }

    // A missing label gives an empty string, so the problem appears as a failed comparison and not
    // as a null dereference.
    static QString tamanhoMostrado() {
        auto* tamanho = ScreenTest::find<QLabel>(QStringLiteral("tamanho estimado xml"));
        return tamanho ? tamanho->text() : QString();
    }

    QWidget janela;
    // One entry for each period, as months and bytes. The sizes fall in different units: 0 bytes,
    // 1536 / 1024 = 1.5 KB, 3 MB and 5.5 GB, the last one being beyond the range of a 32-bit
    // integer.
    const QList<PeriodoTamanhoNota> tamanhos{{1, 0}, {3, 1536}, {6, 3 * 1024 * 1024}, {12, 5.5 * 1024 * 1024 * 1024}};
};

TEST_F(PeriodoCargaInicialConfirmDialogTest, TheSelectedPeriodShowsItsSizeAndIsAnsweredOnConfirm) {
    QStringList vistos;
    // Registered before show() is called, because the await below does not return until the dialog
    // has closed. Capturing locals by reference works for the same reason.
    ScreenTest::whenShown(QStringLiteral("PeriodoCargaInicialConfirmDialog"), [&](QWidget*) {
        auto* periodos = ScreenTest::find<DefaultSegmentedButton>(QStringLiteral("periodo carga inicial xml"));
        ASSERT_TRUE(periodos);
        EXPECT_EQ(periodos->selectedIndex(), 0);
        vistos << tamanhoMostrado();
        ScreenTest::saveScreenshot(QStringLiteral("periodo_carga_inicial_xml"));
        // Moves from the initial segment to the 3-month and then the 12-month one. The 6-month
        // segment is passed over, so its 3 MB is absent from the expected texts.
        for (int indice : {1, 3}) {
            QTest::mouseClick(periodos, Qt::LeftButton, {}, periodos->segmentRect(indice).center());
            EXPECT_EQ(periodos->selectedIndex(), indice);
            vistos << tamanhoMostrado();
        }
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    });
    const Resultado resultado = ScreenTest::await(PeriodoCargaInicialConfirmDialog::show(&janela, tamanhos));
    EXPECT_TRUE(resultado.confirmado);
    // The last click was on index 3, the fourth period, so the answer must follow the latest
    // selection and not the initial one.
    EXPECT_EQ(resultado.periodo, EnumPeriodoLimpezaXml::dozeMeses);
    // A size of 0 bytes shows "0 B".
    EXPECT_EQ(vistos, (QStringList{"Tamanho estimado: 0 B", "Tamanho estimado: 1,50 KB", "Tamanho estimado: 5,50 GB"}));
}

TEST_F(PeriodoCargaInicialConfirmDialogTest, CancellingAnswersNotConfirmedAndAnEmptyListShowsOnlyTheProgress) {
    ScreenTest::whenShown(QStringLiteral("PeriodoCargaInicialConfirmDialog"), [&](QWidget*) {
        // With an empty list the progress indicator takes the place of both the segments and the
        // size label.
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("progresso tamanhos xml")));
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("periodo carga inicial xml")));
        EXPECT_FALSE(ScreenTest::find(QStringLiteral("tamanho estimado xml")));
        // A press of Escape does not close it; "CANCELAR" does.
        ScreenTest::press(ScreenTest::find(QStringLiteral("PeriodoCargaInicialConfirmDialog")), Qt::Key_Escape);
        // Looked up again after the key press to show that the dialog is still there before it is
        // cancelled.
        EXPECT_TRUE(ScreenTest::find(QStringLiteral("PeriodoCargaInicialConfirmDialog")));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    const Resultado resultado = ScreenTest::await(PeriodoCargaInicialConfirmDialog::show(&janela, {}));
    // The period is left unchecked because it carries no meaning in an unconfirmed result.
    EXPECT_FALSE(resultado.confirmado);
}

}  // namespace periodo_carga_inicial_confirm_dialog_test
