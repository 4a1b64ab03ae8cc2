#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

#include "app/app_widget.h"
#include "testing/screen_testing.h"

namespace {

// A form scrolled so that its last field is half out of sight behind the action bar at the
// window's bottom-right corner, where the "NFC-e HOM" ribbon lies: the band passes behind what
// shows of the field, which looks as it does without the ribbon, and stays whole over the bar
// that covers the rest of it.
TEST(BannerWidgetTest, TheRibbonPassesBehindWhatShowsOfAFieldHalfScrolledOutAndCrossesWhatCoversTheRest) {
    struct Case {
        const char* campo;
        std::function<QWidget*()> criar;
    };
    const Case casos[] = {
        {"button", [] { return new QPushButton(QStringLiteral("SALVAR")); }},
        {"line edit", [] { return new QLineEdit(QStringLiteral("Observação")); }},
        {"choice box", [] {
             auto* escolha = new QComboBox;
             escolha->addItem(QStringLiteral("Sim"));
             return escolha;
         }},
        {"text area", [] { return new QPlainTextEdit(QStringLiteral("Observação")); }},
    };
    for (const Case& c : casos) {
        QWidget janela;
        auto* coluna = new QVBoxLayout(&janela);
        coluna->setContentsMargins(0, 0, 0, 0);
        coluna->setSpacing(0);
        auto* rolagem = new QScrollArea;
        rolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rolagem->setFrameShape(QFrame::NoFrame);
        auto* formulario = new QWidget;
        formulario->setFixedSize(400, 400);
        QWidget* campo = c.criar();
        campo->setParent(formulario);
        campo->setGeometry(0, 340, 400, 60);
        rolagem->setWidget(formulario);
        coluna->addWidget(rolagem, 1);
        auto* barra = new QWidget;
        barra->setFixedHeight(30);
        barra->setAutoFillBackground(true);
        coluna->addWidget(barra);
        auto* faixa = new BannerWidget(&janela);
        faixa->setBottomRight(QStringLiteral("NFC-e HOM"));
        ScreenTest::showAt(&janela, QSize(400, 300));
        // The viewport ends at 270: the field's top 30 pixels show above the bar, the rest lies
        // under it.
        rolagem->verticalScrollBar()->setValue(100);
        const QRect mostrado(campo->mapTo(&janela, QPoint(0, 0)), QSize(400, 30));
        const QRect coberto = mostrado.translated(0, 30);
        ASSERT_EQ(mostrado.bottom(), 269) << c.campo;
        ASSERT_TRUE(faixa->ribbonArea(true).intersects(QPolygonF(QRectF(mostrado)))) << c.campo;
        ASSERT_TRUE(faixa->ribbonArea(true).intersects(QPolygonF(QRectF(coberto)))) << c.campo;

        const QImage comFaixa = janela.grab().toImage();
        faixa->hide();
        const QImage semFaixa = janela.grab().toImage();
        EXPECT_EQ(comFaixa.copy(mostrado), semFaixa.copy(mostrado)) << c.campo << ": the band was drawn over the field";
        EXPECT_NE(comFaixa.copy(coberto), semFaixa.copy(coberto)) << c.campo << ": the band left a hole over the bar";
    }
}

}  // namespace
