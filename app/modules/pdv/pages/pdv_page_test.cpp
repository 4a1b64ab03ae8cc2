/*
 * Drives the counter's page inside an application window with clicks, keys and resizes, and
 * compares what shows, looked up by object name, with the controller's state and the database.
 * Tests that start with an open register call abrirCaixaNoBanco before the page opens; those that
 * go through navegarAoPdv meet the opening dialog first and must answer it before reaching the
 * counter. Layouts, dialogs and tasks may settle after the call that started them, so such results
 * are polled with waitFor or shownWhen, and relogio is stepped where a delay matters. Widgets of a
 * layout are looked up again after the window changes shape.
 */
#include <cctype>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/app_widget.h"
#include "app/modules/pdv/components/busca_produtos_pdv.h"
#include "app/modules/pdv/components/pdv_bottom_widget.h"
#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/pdv/components/produtos_pdv_view.h"
#include "app/modules/pdv/components/resumo_venda_model.h"
#include "app/modules/pdv/pages/pdv_page_landscape.h"
#include "app/modules/pdv/pages/pdv_page_portrait.h"
#include "app/modules/pdv/pages/pdv_produtos_page.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"
#include "app/modules/pdv/testdata/pdv_tela_fixture.h"
#include "app/shared/components/dialogs/dialog_route.h"

namespace pdv_page_test {

// Adds nothing to the shared fixture but a suite name. The parameterised suites below derive from
// PdvTelaTest directly, each with its own parameter type.
class PdvPageTest : public PdvTelaTest {};

// Takes one page through landscape, upright and landscape again, with a sale filled in while
// upright, so that the last check can tell a rebuilt layout from a lost sale.
TEST_F(PdvPageTest, TheCounterOpensBehindItsRouteAndSwitchesLayoutWithTheWindowsShape) {
    abrirCaixaNoBanco();
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->controller()->isNegociacao()) << "no route data opens a counter sale";
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutLandscape() != nullptr; }));
    EXPECT_NE(ScreenTest::find(QStringLiteral("PdvProdutosPage landscape")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("Card Resumo")), nullptr);
    EXPECT_NE(ScreenTest::find(QStringLiteral("BtnMenuPdvLandScape")), nullptr) << "the menu of cash operations";
    // Products take 55 parts of the width, the summary 45.
    const int produtos = page->layoutLandscape()->produtos()->width();
    const int resumo = page->layoutLandscape()->resumo()->width();
    // At a width of 1366 the panes come to about 751 and 615, a share of 0.5498; the tolerance of
    // 0.01 leaves room for whole pixels.
    EXPECT_NEAR(double(produtos) / (produtos + resumo), 0.55, 0.01);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_page_landscape_1366x768"));

    window->resize(768, 1366);
    // The new layout may be built after the resize returns, so it is polled for. From here on the
    // panes of the landscape layout are no longer used.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutPortrait() != nullptr; }));
    PdvPagePortrait* portrait = page->layoutPortrait();
    EXPECT_EQ(portrait->pager()->currentIndex(), 0) << "the counter's main page is the products";
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("BtnMenuPdvPortrait")), nullptr) << "the menu of cash operations";
    EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("Aba Produtos")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_page_portrait_768x1366"));

    // The "Resumo" tab counts the live items.
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Badge Resumo")), nullptr) << "no badge on an empty sale";
    // Tells lines from units: with a quantity of 2 on the first product the sale holds more than
    // two units, yet the badge must read "2" for its two lines.
    page->controller()->setQuantidadeItemAInserir(2);
    ScreenTest::await(page->controller()->adicionarProduto(page->controller()->produtos().first()));
    ScreenTest::await(page->controller()->adicionarProduto(page->controller()->produtos().last()));
    auto* badge = ScreenTest::shownWhen<QLabel>(QStringLiteral("Badge Resumo"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), "2");
    // Written straight to the item's store, with no wait before the check: the change has to pass
    // from the item through the controller's signal to the badge before this call returns.
    page->controller()->venda()->itens().first()->setCancelado(true);
    EXPECT_EQ(badge->text(), "1") << "a cancelled line does not count";

    ScreenTest::click(ScreenTest::find(QStringLiteral("Aba Resumo")));
    // Needs no wait although the pages are still sliding: the pager's index changes at the start
    // of the slide, and only a picture of the old page is animated out.
    EXPECT_EQ(portrait->pager()->currentIndex(), 1);
    EXPECT_EQ(page->controller()->pageViewItemActive(), 1);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_page_portrait_resumo"));

    window->resize(1024, 768);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutLandscape() != nullptr; }));
    EXPECT_EQ(page->controller()->venda()->itens().size(), 2) << "the sale outlives the layout";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_page_landscape_1024x768"));
}

// Opened from the home, the counter's title bar carries the back arrow a touch-only till needs
// in place of Esc, in both layouts. It is the same back request: a changed sale is asked about
// first and kept when the operator says so; then the home that opened the counter is on top
// again, the same page, with the register still open.
TEST_F(PdvPageTest, TheBackArrowOfACounterOpenedFromTheHomeAsksAsEscDoesAndGoesBackToIt) {
    // Set before the counter opens, so that a home page lies beneath it: two pages on the window,
    // and one again once the counter has been left.
    rotaAbaixoDoPdv = QStringLiteral("/dashboard/");
    for (const QSize size : {ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)}) {
        const QString nome = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(nome.toStdString());
        abrirCaixaNoBanco();
        PdvPage* page = abrir(size);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(window->pageCount(), 2);
        // A guarded pointer, so a home destroyed while the counter was open reads as null and the
        // later comparison fails, instead of comparing a stale address.
        QPointer<QWidget> inicio = window->findChild<QWidget*>(QStringLiteral("Pagina provisoria"));
        ASSERT_NE(inicio, nullptr);
        // Looks the arrow up anew at each use and passes over hidden ones, since findChildren also
        // returns buttons that are not on screen. It answers null until a visible one exists,
        // which is what the wait below polls for.
        const auto seta = [page] {
            QAbstractButton* voltar = nullptr;
            for (auto* b : page->findChildren<QAbstractButton*>(QStringLiteral("AppBarBack")))
                if (b->isVisible()) voltar = b;
            return voltar;
        };
        ASSERT_TRUE(ScreenTest::waitFor([&] { return seta() != nullptr; })) << "no way back but Esc";
        ScreenTest::saveScreenshot(QStringLiteral("pdv_voltar_") + nome);

        relogio.advance(600);  // the sale takes its fingerprint
        ScreenTest::await(page->controller()->adicionarProduto(page->controller()->produtos().first()));
        ScreenTest::click(seta());
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PerguntaFolhaPdv")), nullptr) << "a changed sale is asked about";
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFolhaCancelar")));
        // The sheet has to be gone before the arrow is pressed again; otherwise the second round
        // could find the first question still open and answer that one.
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("ModalBottomSheetConfiguration")); }));
        EXPECT_EQ(window->currentPage(), page);
        EXPECT_EQ(page->controller()->venda()->itens().size(), 1) << "kept";

        ScreenTest::click(seta());
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PerguntaFolhaPdv")), nullptr);
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFolhaConfirmar")));
        // Confirming takes the counter off the window, so `page` is not touched after this point;
        // the checks go through the window, the guarded home pointer and the database.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return window->pageCount() == 1; }));
        EXPECT_EQ(window->currentPage(), inicio.data()) << "the home that opened the counter, not a new one";
        EXPECT_EQ(window->currentPageName(), QStringLiteral("/dashboard/"));
        EXPECT_EQ(inicio->property("titulo").toString(), "Início");
        // A register counts as open while its row has no closing date. Exactly one such row means
        // that leaving the counter neither closed the register nor opened another.
        EXPECT_EQ(db()->rawQuery("SELECT 1 FROM fechamento_caixa WHERE data_fechamento IS NULL").size(), 1)
            << "the register stays open";
        // Ends the round, because the next size opens a counter of its own.
        fecharBalcao();
    }
}

// Starts with the register closed and takes both answers in turn: cancelling leaves the bar at
// "Caixa fechado", and the bar's own button then brings the same dialog back, this time to be
// confirmed. The bar found after cancelling is kept through the opening, so it has to change its
// content in place.
TEST_F(PdvPageTest, TheCounterOffersToOpenTheRegisterAndTheBarFollowsIt) {
    navegarAoPdv(ScreenTest::kLandscape);
    QWidget* dialogo = ScreenTest::shownWhen(QStringLiteral("AberturaCaixaDialog"));
    ASSERT_NE(dialogo, nullptr) << "a counter sale offers to open the register after loading";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_abertura_caixa"));
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    auto* bar = ScreenTest::shownWhen<PdvBottomWidget>(QStringLiteral("PdvBottomWidget"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([bar] { return bar->conteudo() == QStringList{"Caixa fechado"}; }));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_caixa_fechado"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnAbrirCaixaWidget")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AberturaCaixaDialog")), nullptr);
    // The digits fill the amount from the cents up: 1, 0, 0, 0 makes 1000 cents, shown as 10,00.
    // The expected text has a no-break space after the currency sign, so an ordinary space there
    // would not match.
    for (const char* tecla : {"1", "0", "0", "0"}) ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(tecla)));
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("Valor Abertura"))->text(), QStringLiteral("R$\u00a010,00"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    // The opening runs as a step the operator closes.
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("StepperLoadingDialog")), nullptr);
    // The step's close button is there before it can be used; it is polled until enabled, since a
    // click on a disabled button does nothing.
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QAbstractButton* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
        return fechar && fechar->isEnabled();
    }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    ASSERT_TRUE(ScreenTest::waitFor([bar] { return bar->conteudo() == QStringList{"F9 - Pagamento"}; }));
    EXPECT_EQ(db()->rawQuery("SELECT id_dispositivo FROM fechamento_caixa").size(), 1);
}

// In homologation the "NFC-e HOM" ribbon crosses the window's bottom-right corner, where the
// closed register's "ABRIR CAIXA" sits in every layout: the band passes behind the button, which
// shows as it does without the ribbon, and its caption stays clear of the band.
TEST_F(PdvPageTest, TheHomologationRibbonPassesBehindTheOpenRegisterButton) {
    // The register is left closed on purpose: cancelling the dialog is what puts the "ABRIR CAIXA"
    // button in the corner the ribbon crosses.
    navegarAoPdv(ScreenTest::kLandscape);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AberturaCaixaDialog")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    auto* banner = new BannerWidget(window.get());
    banner->setBottomRight(QStringLiteral("NFC-e HOM"));
    banner->show();
    struct Case {
        QSize tamanho;
        const char* foto;
    };
    for (const Case& c : {Case{ScreenTest::kLandscape, "pdv_caixa_fechado_homologacao_1366x768"},
                          Case{QSize(1024, 768), "pdv_caixa_fechado_homologacao_1024x768"},
                          Case{QSize(768, 1366), "pdv_caixa_fechado_homologacao_768x1366"}}) {
        window->resize(c.tamanho);
        QPushButton* abrir = nullptr;
        // After a resize the button of the former layout, or a ribbon of the former size, may
        // still be found. The wait therefore asks for the ribbon at the new size and for a button
        // whose right edge lies in the right half, beyond x = 384 on a width of 768.
        ASSERT_TRUE(ScreenTest::waitFor([&] {
            abrir = ScreenTest::find<QPushButton>(QStringLiteral("BtnAbrirCaixaWidget"));
            return abrir && abrir->isVisible() && banner->size() == c.tamanho &&
                   abrir->mapTo(window.get(), abrir->rect().bottomRight()).x() > c.tamanho.width() / 2;
        })) << c.foto;
        // The box of the caption alone, centred on the button and moved to window coordinates. The
        // band must miss this box yet meet the whole button; without the second check a ribbon
        // lying elsewhere would pass.
        QRect legenda(QPoint(0, 0), abrir->fontMetrics().boundingRect(abrir->text()).size());
        legenda.moveCenter(abrir->mapTo(window.get(), abrir->rect().center()));
        EXPECT_FALSE(banner->ribbonArea(true).intersects(QPolygonF(QRectF(legenda))))
            << c.foto << ": the caption ends at " << legenda.right() << ", " << legenda.bottom();
        const QRect botao(abrir->mapTo(window.get(), QPoint(0, 0)), abrir->size());
        EXPECT_TRUE(banner->ribbonArea(true).intersects(QPolygonF(QRectF(botao)))) << c.foto << ": the band meets the button";
        // The two pictures are compared pixel by pixel, so the screen has to be at rest before
        // each one: a fade or a pressed state still running would differ just as a band drawn on
        // top would.
        ScreenTest::settle(300);
        const QImage comFaixa = window->grab(botao).toImage();
        banner->hide();
        ScreenTest::settle(300);
        const QImage semFaixa = window->grab(botao).toImage();
        // Shown again before the comparison, so the screenshot and the next size have the ribbon
        // in place even when the check fails.
        banner->show();
        EXPECT_EQ(comFaixa, semFaixa) << c.foto << ": the band was drawn over the button";
        ScreenTest::settle(300);
        ScreenTest::saveScreenshot(QString::fromLatin1(c.foto));
    }
}

// A page opened from a dialog is a window of its own over the counter, which it covers whole:
// the ribbon is laid over it too, as over the dialog beneath, and passes behind the page's
// bottom-right action as on the window. A dialog's ribbon follows the window's: gone when
// homologation ends.
TEST_F(PdvPageTest, TheHomologationRibbonGoesOverAPageOpenedFromADialog) {
    // Stacks three layers, the window, a dialog and a page opened from that dialog, and follows
    // the ribbon through them: its text, its place, what it covers, who gets the mouse press, and
    // its end.
    navegarAoPdv(ScreenTest::kLandscape);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AberturaCaixaDialog")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    // A root view started while another still lives (a test's second one) takes the dialogs
    // over, and keeps them when the older one goes.
    auto* anterior = new BannerWidget(window.get());
    anterior->followDialogs();
    auto* banner = new BannerWidget(window.get());
    banner->followDialogs();
    delete anterior;
    // The text is set on the window's ribbon alone, before the dialog and the page exist; theirs
    // must take it over when they open.
    banner->setBottomRight(QStringLiteral("NFC-e HOM"));
    banner->show();

    auto* cartao = new QLabel(QStringLiteral("Cadastrar"));
    cartao->setObjectName(QStringLiteral("DialogoSobAPagina"));
    RouteResult dialogoFechado = DialogRoute::showCard(window.get(), cartao);
    // The route is found under the card's own object name with "Route" added.
    auto* dialogo = ScreenTest::shownWhen<DialogRoute>(QStringLiteral("DialogoSobAPaginaRoute"));
    ASSERT_NE(dialogo, nullptr);
    // The two stretches push the button into the bottom-right corner, and its 220 by 48 minimum
    // makes it large enough there for the band to cross it.
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->addStretch(1);
    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    auto* confirmar = new QPushButton(QStringLiteral("CONFIRMAR"));
    confirmar->setMinimumSize(220, 48);
    linha->addWidget(confirmar);
    coluna->addLayout(linha);
    // Pushed while a dialog is open, the page comes up as a DialogRoute of its own, which is why
    // it is looked up as one below. The result is kept so that the closing can be awaited at the
    // end.
    RouteResult paginaFechada = Navigator::instance().push(pagina, QStringLiteral("PaginaSobreDialogo"));
    auto* rota = ScreenTest::shownWhen<DialogRoute>(QStringLiteral("PaginaSobreDialogo"));
    ASSERT_NE(rota, nullptr);
    // Direct children only, so the ribbon found is the one laid over this very route and not one
    // deeper inside its content.
    auto* faixaDoDialogo = dialogo->findChild<BannerWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(faixaDoDialogo, nullptr) << "no ribbon over the dialog";
    EXPECT_EQ(faixaDoDialogo->bottomRight(), QStringLiteral("NFC-e HOM"));

    auto* faixa = rota->findChild<BannerWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(faixa, nullptr) << "no ribbon over the page";
    QRect botao;
    // The button's rectangle is taken again on each poll, because its position means nothing until
    // the route has been laid out at full size.
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        botao = QRect(confirmar->mapTo(rota, QPoint(0, 0)), confirmar->size());
        return faixa->isVisible() && faixa->size() == rota->size() && confirmar->isVisible() &&
               faixa->ribbonArea(true).intersects(QPolygonF(QRectF(botao)));
    })) << "the band does not meet the page's action";
    EXPECT_EQ(faixa->bottomRight(), QStringLiteral("NFC-e HOM"));
    // Drawn at the corner beside the action, where the page alone shows its background: a
    // point on the band's middle line, outside the button.
    const QPoint meio = faixa->ribbonArea(true).boundingRect().center().toPoint();
    QPoint centro = meio;
    // Starts in the middle of the band and steps up and to the right, one pixel each way, until
    // the point is clear of the button and a 2 px margin: from (1300, 700), three steps lead to
    // (1303, 697). It gives up after 27 steps, and the assertion below then fails.
    for (int passo = 0; passo < 28 && botao.adjusted(-2, -2, 2, 2).contains(centro); ++passo) centro = meio + QPoint(passo, -passo);
    ASSERT_FALSE(botao.adjusted(-2, -2, 2, 2).contains(centro));
    // Two samples taken with the ribbon on: one pixel of bare page inside the band, and the whole
    // button. With the ribbon hidden the pixel must change and the button must not, which shows
    // that the band is drawn, and drawn behind the action.
    const QColor comFaixa = rota->grab().toImage().pixelColor(centro);
    const QImage botaoComFaixa = rota->grab(botao).toImage();
    ScreenTest::saveScreenshot(QStringLiteral("pdv_pagina_sobre_dialogo_homologacao_1366x768"));
    faixa->hide();
    EXPECT_NE(rota->grab().toImage().pixelColor(centro), comFaixa) << "the ribbon was not drawn over the page";
    EXPECT_EQ(rota->grab(botao).toImage(), botaoComFaixa) << "the band was drawn over the page's action";
    faixa->show();
    // A press where the band crosses the action reaches the action.
    QPoint sobAFaixa;
    const QRect dentro = botao.adjusted(3, 3, -3, -3);
    // Searches the button from its bottom-right corner, 3 px in from the edges, for a point that
    // the band also covers. A null point stands for "none yet" and ends both loops once it is
    // replaced.
    for (int x = dentro.right(); x >= dentro.left() && sobAFaixa.isNull(); --x) {
        for (int y = dentro.bottom(); y >= dentro.top() && sobAFaixa.isNull(); --y) {
            if (faixa->ribbonArea(true).containsPoint(QPointF(x, y), Qt::OddEvenFill)) sobAFaixa = QPoint(x, y);
        }
    }
    ASSERT_FALSE(sobAFaixa.isNull());
    bool confirmado = false;
    QObject::connect(confirmar, &QPushButton::clicked, confirmar, [&confirmado] { confirmado = true; });
    // Sent to the native window, not to the button, so that Qt decides by position which widget
    // gets the press. A click handed to the button itself would succeed even with the band in the
    // way.
    QTest::mouseClick(rota->windowHandle(), Qt::LeftButton, {}, sobAFaixa);
    EXPECT_TRUE(confirmado) << "the band took the press meant for the page's action";

    // Emptying the window's text must reach both ribbons before the call returns, as the checks
    // follow without a wait.
    banner->setBottomRight(QString());
    EXPECT_TRUE(faixa->bottomRight().isEmpty());
    EXPECT_TRUE(faixaDoDialogo->bottomRight().isEmpty());
    // Closed from the top down, the page before the dialog beneath it, and each result awaited, so
    // that neither is still closing when the test ends.
    rota->closeRoute();
    ScreenTest::await(paginaFechada);
    dialogo->closeRoute();
    ScreenTest::await(dialogoFechado);
}

// A scanner types its digits and Enter into whatever holds the keyboard: the first code read
// after the register opened belongs to the sale, not to the opening's outcome still on screen.
TEST_F(PdvPageTest, TheFirstCodeScannedAfterTheRegisterOpenedGoesIntoTheSale) {
    navegarAoPdv(ScreenTest::kLandscape);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AberturaCaixaDialog")), nullptr);
    PdvPage* page = ScreenTest::find<PdvPage>(QStringLiteral("PdvPage"));
    ASSERT_NE(page, nullptr);
    // Confirmed without typing an amount, which is why the notice checked at the end speaks of an
    // opening "sem suprimento".
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    // Waits until the step can be closed and the register's row is written, but does not press the
    // button: the case under test is an outcome that nobody dismissed.
    ASSERT_TRUE(ScreenTest::waitFor([this] {
        QAbstractButton* ok = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
        return ok && ok->isEnabled() && db()->rawQuery("SELECT 1 FROM fechamento_caixa").size() == 1;
    })) << "the register opened";

    // Two seconds later the first item is scanned: its keys reach whatever holds the keyboard,
    // the newest route open or else the window, as the window system hands them on.
    relogio.advance(2000);
    // The answer is deliberately not asserted here. If a dialog stays on top, the keys below go to
    // it, and the checks on the sale and on topDialog report the failure.
    ScreenTest::waitFor([] { return Navigator::instance().topDialog() == nullptr; }, 3000);
    // Gives the key to the focused widget of the top dialog, or of the window when no dialog is
    // open, and to that window itself when nothing in it has the focus. The receiver is worked out
    // again for each key, since focus may move while the code is being typed.
    const auto teclar = [this](Qt::Key key, const QString& texto) {
        QWidget* janela = Navigator::instance().topDialog();
        if (!janela) janela = window.get();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, texto);
        QApplication::sendEvent(janela->focusWidget() ? janela->focusWidget() : janela, &press);
    };
    // Each digit carries both its key and its text: "7" becomes Qt::Key_0 + 7, that is Qt::Key_7,
    // with the text "7". The Enter that follows has no text, so it has to be recognised by its
    // key.
    for (const QChar digito : QStringLiteral("7890002")) teclar(Qt::Key(Qt::Key_0 + digito.digitValue()), QString(digito));
    teclar(Qt::Key_Return, QString());
    PdvController& c = *page->controller();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.venda()->itens().size() == 1; }, 3000));
    EXPECT_EQ(c.venda()->itens().first()->descricao(), "Suco de Uva 1L");
    EXPECT_EQ(Navigator::instance().topDialog(), nullptr) << "the opening's outcome is gone from the screen";
    // Its text is still there to read, in a notice that takes neither keys nor clicks.
    const QLabel* aviso = window->findChild<QLabel*>(QStringLiteral("Toast"));
    ASSERT_NE(aviso, nullptr) << "the opening's outcome is still readable";
    EXPECT_EQ(aviso->text(), "Caixa aberto sem suprimento.");
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->focusPolicy(), Qt::NoFocus);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_caixa_aberto_aviso"));
}

// The notice of the register's opening stays a few seconds, while the cashier starts the first
// sale: it leaves the sale's total and "F9 - Pagamento" in sight in every layout.
class PdvAvisoAberturaTest : public PdvTelaTest, public ::testing::WithParamInterface<QSize> {};

// An amount of 5000 cents is typed, so the opening ends in the notice "Suprimento confirmado";
// once the step is closed, the notice's rectangle is held against the payment button and the line
// of the total.
TEST_P(PdvAvisoAberturaTest, TheOpeningsNoticeCoversNeitherTheTotalNorThePaymentButton) {
    const QSize tamanho = GetParam();
    navegarAoPdv(tamanho);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("AberturaCaixaDialog")), nullptr);
    for (const char* tecla : {"5", "0", "0", "0"})
        ScreenTest::click(ScreenTest::findButton(QString::fromLatin1(tecla)));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn Confirmar")));
    ASSERT_TRUE(ScreenTest::waitFor([] {
        QAbstractButton* fechar = ScreenTest::find<QAbstractButton>(QStringLiteral("btn fechar step"));
        return fechar && fechar->isEnabled();
    }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn fechar step")));
    const QLabel* aviso = nullptr;
    // Waits for notice and payment button together, because the comparison means something only
    // while both are on screen.
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        aviso = window->findChild<QLabel*>(QStringLiteral("Toast"));
        return aviso && aviso->isVisible() && ScreenTest::find(QStringLiteral("pdv pagamento button"));
    }));
    EXPECT_EQ(aviso->text(), "Suprimento confirmado");
    // The geometry is read after things have come to rest; a notice still moving into place could
    // pass or fail by chance.
    ASSERT_TRUE(ScreenTest::settle());
    const QRect areaAviso = aviso->geometry();
    EXPECT_TRUE(window->rect().contains(areaAviso))
        << "the notice ends at " << areaAviso.right() << ", " << areaAviso.bottom();
    // Brings a widget's rectangle into window coordinates, so that widgets with different parents
    // can be compared.
    const auto area = [this](const QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
    const QWidget* pagamento = ScreenTest::find(QStringLiteral("pdv pagamento button"));
    EXPECT_FALSE(areaAviso.intersects(area(pagamento)))
        << "F9 at " << area(pagamento).top() << ", the notice down to " << areaAviso.bottom();
    // Landscape shows the total beside the products; upright it waits on the summary's tab.
    const QWidget* total = ScreenTest::find(QStringLiteral("pdv_valor_total_widget"));
    // Checks the layout's side of the bargain too: without it, a total missing in landscape would
    // quietly skip the overlap check below.
    EXPECT_EQ(total != nullptr, tamanho.width() > tamanho.height());
    if (total) {
        // The parent's rectangle takes in the whole line of the total, so the notice may not cover
        // the caption beside the amount either.
        const QRect linhaTotal = area(total->parentWidget());
        EXPECT_FALSE(areaAviso.intersects(linhaTotal))
            << "the total's line from " << linhaTotal.left() << ", " << linhaTotal.top() << " to " << linhaTotal.right()
            << ", " << linhaTotal.bottom();
    }
    ScreenTest::saveScreenshot(QStringLiteral("pdv_aviso_suprimento_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, PdvAvisoAberturaTest,
                         ::testing::Values(QSize(1366, 768), QSize(1024, 768), QSize(768, 1366)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             // Names each case after its size, as in "1366x768". GoogleTest
                             // accepts letters, digits and underscores in such names, so the "x"
                             // stands where a sign would be refused.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// Hands keys to the page itself first and to the search box later, to tell the two ways of typing
// apart. The letters are sent with Qt::Key_unknown and carry only their text, so the page has to
// go by the event's text and not by its key code.
TEST_F(PdvPageTest, KeysGoToTheSearchWhileNoTextBoxHoldsTheFocus) {
    abrirCaixaNoBanco();
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    PdvController& c = *page->controller();
    auto* chip = ScreenTest::find<QPushButton>(QStringLiteral("Chip quantidade"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->text(), "1x");

    // "5" then "*": the next item's quantity, and the search text is gone.
    tecla(page, Qt::Key_5, "5");
    EXPECT_EQ(c.textoPesquisa(), "5");
    tecla(page, Qt::Key_Asterisk, "*");
    // The quantity is polled, and once it reads 5 the search text must be empty already; a "5"
    // left there would be searched for along with the next product.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.quantidadeItemAInserir() == 5; }));
    EXPECT_EQ(c.textoPesquisa(), "");
    ASSERT_TRUE(ScreenTest::waitFor([chip] { return chip->isVisible() && chip->text() == "5x"; }));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_teclas_quantidade_5x"));

    // "*" with no digits before it starts a search text; Backspace takes it back; on an empty
    // text Backspace does nothing.
    tecla(page, Qt::Key_Asterisk, "*");
    EXPECT_EQ(c.textoPesquisa(), "*");
    tecla(page, Qt::Key_Backspace);
    EXPECT_EQ(c.textoPesquisa(), "");
    tecla(page, Qt::Key_Backspace);
    EXPECT_EQ(c.textoPesquisa(), "");

    // A letter opens the search with it; Enter adds the one product found, five of it.
    for (const QString& letra : {QStringLiteral("s"), QStringLiteral("u"), QStringLiteral("c")})
        tecla(page, Qt::Key_unknown, letra);
    EXPECT_TRUE(c.showTextFieldBuscaProduto());
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("TextField busca produto"));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text(), "suc") << "the field shows what was typed";
    relogio.advance(300);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_teclas_busca"));
    tecla(page, Qt::Key_Return);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return c.venda()->itens().size() == 1; }));
    EXPECT_EQ(c.venda()->itens().first()->descricao(), "Suco de Uva 1L");
    // The 5 comes from the "5*" typed at the start: the stray "*", the Backspaces and the letters
    // typed since must not have reset it.
    EXPECT_DOUBLE_EQ(c.venda()->itens().first()->qtd(), 5);
    EXPECT_FALSE(c.showTextFieldBuscaProduto()) << "Enter hides the search";

    // With the search box focused the keys are the box's own.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn buscar produto")));
    // The focus is waited for as well as the box, since it is the focus that decides whether the
    // page or the box takes the keys.
    ASSERT_TRUE(ScreenTest::waitFor([campo] { return campo->isVisible() && campo->hasFocus(); }));
    ScreenTest::type(campo, QStringLiteral("ag"));
    EXPECT_EQ(campo->text(), "ag");
    EXPECT_EQ(c.textoPesquisa(), "") << "handed over only 350 ms later";
    // Text typed in the box reaches the controller after a pause, unlike the page's own keys
    // above, which stood in textoPesquisa at once. The clock is stepped by the whole pause.
    relogio.advance(350);
    EXPECT_EQ(c.textoPesquisa(), "ag");
    // Backspace with the box focused shortens the box's text by one character, from "ag" to "a";
    // the page must not take the key.
    ScreenTest::press(campo, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), "a");
    ScreenTest::saveScreenshot(QStringLiteral("pdv_busca_com_foco"));
}

// One row of the table below. `nome` serves both as test name and as screenshot name, and `barra`
// is the expected content in order, where an empty list stands for a bar with no action.
struct CasoBarra {
    const char* nome;
    EnumTipoVenda tipo;
    EnumFuncaoOperador funcao;
    bool caixaAberto;
    QStringList barra;
};

// One counter per case, each on a database of its own.
class PdvBarraTest : public PdvTelaTest, public ::testing::WithParamInterface<CasoBarra> {};

// The register and the operator are put in place before the page opens, so the bar is judged on
// the state the counter finds when it loads. The kind of sale travels as route data, as its
// number.
TEST_P(PdvBarraTest, TheBottomBarByKindRoleAndRegister) {
    const CasoBarra& c = GetParam();
    if (c.caixaAberto) abrirCaixaNoBanco();
    OperadorDto operador;
    operador.nome = QStringLiteral("Bia");
    operador.funcao = c.funcao;
    app->setOperador(operador);
    PdvPage* page = abrir(ScreenTest::kLandscape, {{QStringLiteral("tipoVenda"), static_cast<int>(c.tipo)}});
    ASSERT_NE(page, nullptr);
    auto* bar = ScreenTest::shownWhen<PdvBottomWidget>(QStringLiteral("PdvBottomWidget"));
    ASSERT_NE(bar, nullptr);
    // The message is put together after the wait has given up, so a failure prints what the bar
    // showed in the end.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return bar->conteudo() == c.barra; })) << bar->conteudo().join(" | ").toStdString();
    // The comma with its space is replaced first: "counter, cashier, open" becomes
    // "counter_cashier_open". In the other order the spaces would already be hyphens and the
    // commas would stay in the file name.
    ScreenTest::saveScreenshot(QStringLiteral("pdv_barra_%1").arg(QString::fromLatin1(c.nome).replace(", ", "_").replace(' ', '-')));
}

// Read across the rows: a closed register replaces the counter's actions for both roles, yet does
// not stop a delivery from being confirmed; an attendant gets no F9 action in these rows; and a
// table keeps its save action for both roles.
INSTANTIATE_TEST_SUITE_P(
    Casos, PdvBarraTest,
    ::testing::Values(
        CasoBarra{"counter, cashier, open", EnumTipoVenda::negociacao, EnumFuncaoOperador::caixa, true, {"F9 - Pagamento"}},
        CasoBarra{"counter, cashier, closed", EnumTipoVenda::negociacao, EnumFuncaoOperador::caixa, false, {"Caixa fechado"}},
        CasoBarra{"counter, attendant, open", EnumTipoVenda::negociacao, EnumFuncaoOperador::atendente, true, {}},
        CasoBarra{"counter, attendant, closed", EnumTipoVenda::negociacao, EnumFuncaoOperador::atendente, false, {"Caixa fechado"}},
        CasoBarra{"delivery, cashier, closed", EnumTipoVenda::delivery, EnumFuncaoOperador::caixa, false, {"F9 - Confirmar"}},
        CasoBarra{"delivery, attendant, open", EnumTipoVenda::delivery, EnumFuncaoOperador::atendente, true, {}},
        CasoBarra{"table, cashier, open", EnumTipoVenda::atendimento, EnumFuncaoOperador::caixa, true,
                  {"CTRL+S - Salvar", "F9 - Pagamento"}},
        CasoBarra{"table, attendant, closed", EnumTipoVenda::atendimento, EnumFuncaoOperador::atendente, false,
                  {"CTRL+S - Salvar"}}),
    [](const ::testing::TestParamInfo<CasoBarra>& info) {
        // Keeps letters and digits, since GoogleTest refuses spaces and commas: "counter, cashier,
        // open" becomes "countercashieropen". Names must still differ once stripped. The cast
        // matters because isalnum is undefined for negative char values.
        std::string nome;
        for (const char* p = info.param.nome; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) nome += *p;
        return nome;
    });

TEST_F(PdvPageTest, ServerOfflineLeavesATableOnlyItsNotice) {
    abrirCaixaNoBanco();
    // An active central base that carries an error message is what the counter treats as offline
    // here. It is loaded before the page opens, so the bar has its notice from the start and is
    // checked without polling.
    BaseCentralizadaDto base;
    base.ativada = true;
    base.idDispositivo = QStringLiteral("d1");
    base.mensagemErro = QStringLiteral("Tempo esgotado ao falar com o servidor.");
    app->baseCentralizada().fromDto(base);
    PdvPage* page = abrir(ScreenTest::kLandscape, {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento)}});
    ASSERT_NE(page, nullptr);
    auto* bar = ScreenTest::shownWhen<PdvBottomWidget>(QStringLiteral("PdvBottomWidget"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->conteudo(), QStringList{"Servidor offline"});
    QWidget* ver = ScreenTest::find(QStringLiteral("BtnVerPagamentoOffline"));
    ASSERT_NE(ver, nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_servidor_offline"));
    ScreenTest::settle(500);  // past the notice's 400 ms lock
    ScreenTest::click(ver);
    QWidget* pagamento = ScreenTest::shownWhen(QStringLiteral("PdvPagamentoPage"));
    ASSERT_NE(pagamento, nullptr) << "the notice's action opens the payments";
    // The payments page gets the same time to settle before its back button is pressed.
    ScreenTest::settle(500);
    ScreenTest::click(pagamento->findChild<QWidget*>(QStringLiteral("Btn voltar")));
    ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("PdvPagamentoPage")); }))
        << "the page leaves before the counter it was opened from";
}

// Opens a sale that already has its attendance, with the status passed beside it as route data,
// then checks title, badge and pencil in both shapes before renaming.
TEST_F(PdvPageTest, AWalkInTabShowsItsNameStatusAndPencilInBothLayoutsAndTheTitleFollowsARename) {
    abrirCaixaNoBanco();
    auto venda = std::make_shared<VendaStore>();
    venda->setTipoVenda(EnumTipoVenda::atendimento);
    venda->setAtendimento(std::make_shared<VendaAtendimentoStore>(BaseStoreFields(QStringLiteral("at1")), venda->base().id,
                                                                  QString(), QString(), QStringLiteral("#Balcão"), false,
                                                                  QString(), 1));
    PdvPage* page = abrir(ScreenTest::kLandscape,
                          {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento)},
                           {QStringLiteral("venda"), QVariant::fromValue(venda)},
                           {QStringLiteral("statusMesaComanda"), static_cast<int>(EnumStatusMesaComanda::atendimentoAvulso)}});
    ASSERT_NE(page, nullptr);
    for (QSize tamanho : {ScreenTest::kLandscape, QSize(768, 1366)}) {
        window->resize(tamanho);
        // Asks the page for its shape instead of looking for a given layout, so one condition
        // serves both sizes. Title and badge are then looked up again, as the change of shape
        // brings a new title bar.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return page->landscape() == (tamanho.width() > tamanho.height()); }));
        auto* titulo = ScreenTest::shownWhen<QLabel>(QStringLiteral("AppBarTitle"));
        ASSERT_NE(titulo, nullptr);
        // The tooltip may have zero-width spaces (U+200B) among its characters; they are removed
        // before comparing, as they would make a name that looks the same unequal.
        EXPECT_EQ(titulo->toolTip().remove(QChar(0x200B)), "#Balcão") << "a walk-in tab is titled by its bare name";
        auto* badge = ScreenTest::shownWhen<QLabel>(QStringLiteral("StatusMesaComandaBadge"));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->text(), "Avulso");
        EXPECT_NE(ScreenTest::shownWhen(QStringLiteral("Btn editar identificador comanda")), nullptr);
        ScreenTest::saveScreenshot(QStringLiteral("pdv_comanda_avulsa_%1x%2").arg(tamanho.width()).arg(tamanho.height()));
    }
    // Renamed (by the pencil's dialog), the title follows.
    page->controller()->venda()->atendimento()->setIdentificador(QStringLiteral("#Varanda"));
    EXPECT_TRUE(ScreenTest::waitFor([] {
        auto* titulo = ScreenTest::find<QLabel>(QStringLiteral("AppBarTitle"));
        return titulo && titulo->toolTip().remove(QChar(0x200B)) == "#Varanda";
    }));
}

// The two reasons to start on the summary, each tried without the other. In the first row the main
// page is 0, the products, so the closing of several tabs has to win over the shop's choice; in
// the second the choice of 1 decides alone.
struct CasoResumoInicial {
    const char* nome;
    bool finalizacaoAtendimentos;
    int paginaPrincipal;
};

// Upright, the counter starts on the summary for a closing of several tabs, or when the shop
// made the summary its main page: that first page is chosen while the layout is being built,
// and the counter must still hold one layout, not one per change it heard meanwhile.
class PdvResumoInicialTest : public PdvTelaTest, public ::testing::WithParamInterface<CasoResumoInicial> {};

TEST_P(PdvResumoInicialTest, UprightTheCounterBuildsOneLayoutWhenItStartsOnTheSummary) {
    const CasoResumoInicial& c = GetParam();
    abrirCaixaNoBanco();
    // The main page is written to the database before the counter opens, because the first page is
    // picked while the upright layout is being built.
    db()->execute(QStringLiteral("UPDATE app_config SET pagina_principal_pdv = %1").arg(c.paginaPrincipal));
    auto venda = std::make_shared<VendaStore>();
    venda->setTipoVenda(EnumTipoVenda::atendimento);
    venda->finalizacaoAtendimentos = c.finalizacaoAtendimentos;
    venda->setAtendimento(std::make_shared<VendaAtendimentoStore>(BaseStoreFields(QStringLiteral("at1")), venda->base().id,
                                                                  QString(), QStringLiteral("c7"), QStringLiteral("7"),
                                                                  false, QString(), 1));
    PdvPage* page = abrir(QSize(768, 1366), {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento)},
                                             {QStringLiteral("venda"), QVariant::fromValue(venda)}});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->layoutPortrait(), nullptr);
    EXPECT_EQ(page->layoutPortrait()->pager()->currentIndex(), 1) << "the counter starts on the summary";
    // findChildren also counts hidden widgets, so a second layout left beneath the first would be
    // caught here, while the two checks after it count what is really on screen.
    EXPECT_EQ(page->findChildren<PdvPagePortrait*>().size(), 1);
    EXPECT_EQ(ScreenTest::visibleWidgets(QStringLiteral("PdvBottomWidget")).size(), 1) << "one \"F9 - Pagamento\"";
    EXPECT_EQ(ScreenTest::visibleWidgets(QStringLiteral("PdvAppBar")).size(), 1) << "one title bar";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_resumo_inicial_768x1366_%1").arg(c.paginaPrincipal));

    // Turned on its side and back, the counter still holds a single layout.
    window->resize(ScreenTest::kLandscape);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutLandscape() != nullptr; }));
    window->resize(768, 1366);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutPortrait() != nullptr; }));
    // Leaves time for deferred work, so that a second layout built late would be there to be
    // counted.
    ScreenTest::settle(500);
    EXPECT_EQ(ScreenTest::visibleWidgets(QStringLiteral("PdvBottomWidget")).size(), 1);
    EXPECT_EQ(ScreenTest::visibleWidgets(QStringLiteral("PdvAppBar")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, PdvResumoInicialTest,
                         ::testing::Values(CasoResumoInicial{"ClosingOfSeveralTabs", true, 0},
                                           CasoResumoInicial{"SummaryAsTheMainPage", false, 1}),
                         [](const ::testing::TestParamInfo<CasoResumoInicial>& info) { return std::string(info.param.nome); });

// The opposite of the walk-in tab. The menu button is awaited first: it shows that the title bar
// is up, so the missing widgets are truly absent and not merely late.
TEST_F(PdvPageTest, ACounterSaleHasNoStatusBadgeNorPencil) {
    abrirCaixaNoBanco();
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("BtnMenuPdvLandScape")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("StatusMesaComandaBadge")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn editar identificador comanda")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Btn buscar produto barra")), nullptr) << "the kiosk's alone";
}

TEST_F(PdvPageTest, MultiFlavourProductsHaveTheirOwnSectionThatFoldsAway) {
    abrirCaixaNoBanco();
    produto("pizza", "Pizza Grande", "acougue", 60, {"7890009"});
    // Turns the new product into one with several flavours in the database, before the page opens
    // and loads its products. Four products then split into one in the section and three under
    // "Produtos".
    db()->execute("UPDATE produto SET tipo_produto_composicao = 2, forma_calculo_multissabor = 1, limite_sabores = 2 "
                  "WHERE id_produto = 'pizza'");
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->layoutLandscape() != nullptr; }));
    PdvProdutosPage* produtos = page->layoutLandscape()->produtos();
    ASSERT_EQ(page->controller()->produtosMultissabores().size(), 1);
    auto* cabecalho = ScreenTest::shownWhen<QAbstractButton>(QStringLiteral("Cabecalho Multissabores"));
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_EQ(cabecalho->text(), "Multissabores");
    EXPECT_NE(ScreenTest::find(QStringLiteral("Cabecalho Produtos")), nullptr);
    EXPECT_EQ(produtos->viewMultissabores()->produtosModel()->rowCount(), 1);
    EXPECT_EQ(produtos->view()->produtosModel()->rowCount(), 3) << "the others under \"Produtos\"";
    // The section takes just the height its tiles need: one product fills one row, so the height
    // is that of a single tile.
    EXPECT_EQ(produtos->viewMultissabores()->height(), ProdutosPdvView::alturaTile(false)) << "one row of tiles";
    ScreenTest::saveScreenshot(QStringLiteral("pdv_multissabores"));

    // A click on the heading folds the section and a second one brings it back. Both are checked
    // without a wait, so the visibility has to change within the click; the heading itself must
    // stay, or there would be nothing left to unfold with.
    ScreenTest::click(cabecalho);
    EXPECT_FALSE(page->controller()->visibleMultissabores());
    EXPECT_FALSE(produtos->viewMultissabores()->isVisible()) << "it goes at once";
    EXPECT_TRUE(cabecalho->isVisible());
    ScreenTest::click(cabecalho);
    EXPECT_TRUE(produtos->viewMultissabores()->isVisible());
    relogio.advance(600);
    ScreenTest::saveScreenshot(QStringLiteral("pdv_multissabores_de_volta"));

    // A search without multi-flavour hits shows no section.
    page->controller()->setTextoPesquisa(QStringLiteral("agua"));
    relogio.advance(300);
    // Waiting for the single hit shows that the search has run; before that, the headings could
    // still be standing from the full list. With one section left, both headings go, "Produtos"
    // included.
    ASSERT_TRUE(ScreenTest::waitFor([produtos] { return produtos->view()->produtosModel()->rowCount() == 1; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Cabecalho Multissabores")), nullptr);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Cabecalho Produtos")), nullptr);
}

TEST_F(PdvPageTest, GroupChipsShowFromTwoGroupsOnAndATapShowsTheGroupsProducts) {
    abrirCaixaNoBanco();
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    QWidget* lista = ScreenTest::shownWhen(QStringLiteral("Lista de Grupos"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->height(), 53);
    QStringList chips;
    QAbstractButton* bebidas = nullptr;
    for (auto* chip : lista->findChildren<QAbstractButton*>(QStringLiteral("RawChip List"))) {
        chips << chip->text();
        if (chip->text() == "Bebidas") bebidas = chip;
    }
    EXPECT_EQ(chips, (QStringList{"Todos", "Açougue", "Bebidas"}));
    ASSERT_NE(bebidas, nullptr);
    ScreenTest::click(bebidas);
    PdvProdutosPage* produtos = page->layoutLandscape()->produtos();
    ASSERT_TRUE(ScreenTest::waitFor([produtos] { return produtos->view()->produtosModel()->rowCount() == 2; }));
    ScreenTest::saveScreenshot(QStringLiteral("pdv_grupos_bebidas"));
}

TEST_F(PdvPageTest, OneGroupLeavesOnlyASpacerForTheChips) {
    abrirCaixaNoBanco();
    db()->execute("UPDATE produto SET id_prod_grupo = 'bebidas', id_prod_subgrupo = 'bebidas-sub'");
    PdvPage* page = abrir(ScreenTest::kLandscape);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->controller()->grupos().size(), 2) << "\"Todos\" and one group";
    auto* lista = page->findChild<QWidget*>(QStringLiteral("Lista de Grupos"));
    ASSERT_NE(lista, nullptr);
    // The list widget stays in place, but at 15 px instead of the 53 px it has with chips, leaving
    // just a gap above the products.
    EXPECT_EQ(lista->height(), 15);
    EXPECT_EQ(ScreenTest::find(QStringLiteral("RawChip List")), nullptr) << "no chip shows";
}

}  // namespace pdv_page_test
