/*
 * Checks the shared widgets by sending them clicks, keys and wheel events and reading back their
 * values, geometry and pixels. Tests on the screen fixture place their widgets under page(), and
 * several find the inner parts again by object name; the plain tests build a widget or call a
 * static function directly. Callbacks write into locals captured by reference, so a test can count
 * or list what a widget reported. The last suite saves a picture of a whole settings page, once in
 * landscape and once in portrait.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QWheelEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QScrollBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/info_widget.h"
#include "app/shared/components/info/status_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/components/widgets/blur.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/components/widgets/menu_item_widget.h"
#include "app/shared/components/widgets/ordem_pagamento_icon_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/components/widgets/roda_sem_foco_filter.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/components/widgets/subtitle_item.h"
#include "app/shared/components/widgets/title_group_widget.h"

using WidgetsScreenTest = DialogScreenTest;

TEST_F(WidgetsScreenTest, SettingsRowRunsItsActionOnlyWhileEnabledAndGreysItsIcon) {
    // One counter serves both rows, so a run started by the disabled row would show up too.
    int runs = 0;
    auto* column = emptyColumn(page());
    auto* enabled = new widgets::MenuItemWidget(AppIcons::share, QStringLiteral("Compartilhar logs"), [&runs] { ++runs; });
    auto* disabled = new widgets::MenuItemWidget(AppIcons::printerOff, QStringLiteral("Impressora"), [&runs] { ++runs; }, false);
    column->addWidget(enabled);
    column->addWidget(disabled);
    // The stretch takes the leftover height; without it the rows could be spread over the page and
    // the height check at the end would prove nothing.
    column->addStretch(1);
    enabled->show();
    disabled->show();
    // The disabled row goes first and must leave the count at 0. The enabled one then brings it to
    // 1 by a click and to 2 by the Return key, so the row answers the keyboard as well.
    ScreenTest::click(disabled);
    EXPECT_EQ(runs, 0);
    ScreenTest::click(enabled);
    EXPECT_EQ(runs, 1);
    ScreenTest::press(enabled, Qt::Key_Return);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(enabled->iconColor(), AppTheme::current().colors().secondary);
    EXPECT_EQ(disabled->iconColor(), AppTheme::lightGrey());
    // Insets of 15 above and below the 20 high icon.
    EXPECT_GE(enabled->height(), 50);
}

TEST(SubtitleItemLines, TextIsCutWithAnEllipsisAfterItsMaximumLines) {
    // Long enough to overflow even two lines of 200 - 12 - 4 = 184 pixels, so both limits below
    // have to cut it.
    const QString text = QStringLiteral("Rua das Laranjeiras, 1500, apartamento 42, bloco B, Jardim Botânico, Rio de Janeiro");
    SubtitleItem one(AppIcons::infoOutline, text, 1);
    const QStringList single = one.linesAt(200);
    ASSERT_EQ(single.size(), 1);
    // The cut must end in the single character U+2026, not in three full stops.
    EXPECT_TRUE(single.first().endsWith(QChar(0x2026))) << single.first().toStdString();

    SubtitleItem two(AppIcons::infoOutline, text, 2);
    const QStringList pair = two.linesAt(200);
    ASSERT_EQ(pair.size(), 2);
    // Only the last line may be altered; the ones before it stay plain pieces of the text.
    EXPECT_TRUE(text.startsWith(pair.first()));
    EXPECT_TRUE(pair.last().endsWith(QChar(0x2026)));
    // Ties the height to the line count: two lines at 200 wide must reserve exactly two line
    // spacings, whatever font the machine has.
    EXPECT_EQ(two.heightForWidth(200), 2 * two.fontMetrics().lineSpacing());

    // Two lines are allowed but one is enough, so there must be neither an ellipsis nor an empty
    // second line.
    SubtitleItem shortText(AppIcons::infoOutline, QStringLiteral("Centro"), 2);
    EXPECT_EQ(shortText.linesAt(400), QStringList{QStringLiteral("Centro")});
    // As wide as its content: icon, gap and text.
    EXPECT_EQ(shortText.sizeHint().width(), 12 + 4 + shortText.fontMetrics().horizontalAdvance(QStringLiteral("Centro")) + 1);
}

TEST_F(WidgetsScreenTest, DropDownReportsPicksValidatesAndSavesItsValue) {
    QList<QVariant> changes;
    QVariant saved;
    auto* dropDown = new DropDownButtonWidget(
        {.items = {{QStringLiteral("Caixa 1"), QStringLiteral("id-1")}, {QStringLiteral("Caixa 2"), QStringLiteral("id-2")}},
         .value = QStringLiteral("id-2"),
         .onChanged = [&changes](const QVariant& value) { changes << value; },
         .onSaved = [&saved](const QVariant& value) { saved = value; },
         .validator = [](const QVariant& value) {
             // Refuses only the first item, so the initial id-2 passes and the pick made later
             // fails.
             return value.toString() == QStringLiteral("id-1") ? QStringLiteral("Caixa 1 está fechado.") : QString();
         },
         .label = QStringLiteral("Dispositivo que receberá os pedidos"),
         .key = QStringLiteral("Drop dispositivo")},
        page());
    dropDown->show();
    QComboBox* combo = ScreenTest::find<QComboBox>(QStringLiteral("Drop dispositivo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Caixa 2"));
    EXPECT_TRUE(dropDown->validate());
    // Changing the index from code does not make Qt send activated, the signal of a pick by the
    // user, so the test emits it by hand. The list below must then hold exactly one report, not
    // one for each of these two lines.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(changes, QList<QVariant>{QStringLiteral("id-1")});
    // Validation does two things that are both checked: it returns the result and it puts the
    // validator's message in the error label.
    EXPECT_FALSE(dropDown->validate());
    EXPECT_EQ(ScreenTest::find<QLabel>(QStringLiteral("DropDownError"))->text(), QStringLiteral("Caixa 1 está fechado."));
    // Saving hands over the current value even though the validation just failed: the drop-down
    // does not make one depend on the other, so a form has to validate before it saves.
    dropDown->save();
    EXPECT_EQ(saved, QVariant(QStringLiteral("id-1")));

    // Without a change handler it shows its value but can't be opened; an unknown value selects nothing.
    DropDownButtonWidget fixed({.items = {{QStringLiteral("Caixa 1"), 1}}, .value = 1});
    EXPECT_FALSE(fixed.comboBox()->isEnabled());
    EXPECT_EQ(fixed.comboBox()->currentText(), QStringLiteral("Caixa 1"));
    // No item has the value 7, so the value becomes invalid instead of staying at 1.
    fixed.setValue(7);
    EXPECT_FALSE(fixed.value().isValid());
}

// In a form a drop-down stands beside text fields: its label reads as theirs do.
TEST_F(WidgetsScreenTest, ADropDownsLabelLooksLikeTheTextFieldsLabelBesideIt) {
    auto* linha = new QWidget(page());
    auto* layout = new QHBoxLayout(linha);
    layout->addWidget(new DropDownButtonWidget(
        {.items = {{QStringLiteral("Versão 2"), 2}}, .value = 2, .label = QStringLiteral("* QR Code")}, linha));
    // The star is part of the label text in the drop-down, while the text field is given
    // `required` instead. Only weight, size and colour are compared, so the different texts do not
    // matter.
    layout->addWidget(new TextFormFieldWidget({.label = QStringLiteral("Id CSC"), .required = true}, linha));
    linha->show();
    auto* rotuloLista = ScreenTest::find<QLabel>(QStringLiteral("DropDownLabel"));
    auto* rotuloTexto = ScreenTest::find<QLabel>(QStringLiteral("FieldLabel"));
    ASSERT_NE(rotuloLista, nullptr);
    ASSERT_NE(rotuloTexto, nullptr);
    // Style sheet fonts and colours reach a widget when it is polished, which can happen as late
    // as its first show. Polishing both labels here keeps the comparison from reading unstyled
    // defaults, which could be equal for the wrong reason.
    rotuloLista->ensurePolished();
    rotuloTexto->ensurePolished();
    EXPECT_EQ(rotuloLista->font().weight(), rotuloTexto->font().weight());
    EXPECT_EQ(rotuloLista->font().pixelSize(), rotuloTexto->font().pixelSize());
    EXPECT_EQ(rotuloLista->palette().color(QPalette::WindowText), rotuloTexto->palette().color(QPalette::WindowText));
    ScreenTest::saveScreenshot(QStringLiteral("drop_down_ao_lado_de_campo_de_texto"));
}

TEST_F(WidgetsScreenTest, TheWheelOverAnUnfocusedDropDownGoesOnToThePageAndChangesNothing) {
    RodaSemFocoFilter filtro;
    // Installed on the application, the filter sees the events of every widget in this thread. Qt
    // drops a filter when the object is destroyed, so the local one stops working at the end of
    // the test and does not reach the next.
    qApp->installEventFilter(&filtro);
    int mudancas = 0;
    auto* dropDown = new DropDownButtonWidget({.items = {{QStringLiteral("Simples Nacional"), 1}, {QStringLiteral("MEI"), 4}},
                                               .value = 1,
                                               .onChanged = [&mudancas](const QVariant&) { ++mudancas; },
                                               .key = QStringLiteral("Drop regime")},
                                              page());
    dropDown->show();
    QComboBox* combo = ScreenTest::find<QComboBox>(QStringLiteral("Drop regime"));
    ASSERT_NE(combo, nullptr);
    // Sends one notch of the wheel towards the user, which is -120 in Qt's eighths of a degree, to
    // the middle of the combo box, and tells whether the event ended up accepted.
    const auto girar = [combo] {
        const QPointF centro = QRectF(combo->rect()).center();
        QWheelEvent roda(centro, combo->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &roda);
        return roda.isAccepted();
    };
    // The result is ignored on purpose: the filter forwards copies and stops the original, so the
    // flag on this event does not tell who took the turn. The value and the change count are what
    // matter.
    girar();
    EXPECT_EQ(dropDown->value(), QVariant(1));
    EXPECT_EQ(mudancas, 0);
    // Strong focus comes by Tab or click but not by the wheel. With wheel focus, a turn could
    // itself focus the field, and the filter would then let the value change.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << "the wheel gives no focus";
    // With the focus the filter stands aside: one notch moves from the first item, value 1, to the
    // second, value 4, and is reported once.
    combo->setFocus();
    EXPECT_TRUE(girar());
    EXPECT_EQ(dropDown->value(), QVariant(4));
    EXPECT_EQ(mudancas, 1);
}

TEST_F(WidgetsScreenTest, TheWheelOverAnyUnfocusedComboOrSpinBoxScrollsThePageInstead) {
    RodaSemFocoFilter filtro;
    qApp->installEventFilter(&filtro);
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Simples Nacional"), QStringLiteral("MEI")});
    // These are plain Qt widgets, so the policy that keeps the wheel from giving focus has to be
    // set here.
    combo->setFocusPolicy(Qt::StrongFocus);
    auto* spin = new QSpinBox;
    spin->setValue(5);
    spin->setFocusPolicy(Qt::StrongFocus);
    coluna->addWidget(combo);
    coluna->addWidget(spin);
    // Makes the content far taller than the 300 pixels of the page, so the bar has range left for
    // each of the three turns below.
    coluna->addSpacing(3000);
    // The scroll area takes ownership of the content, and with it of the fields in its layout.
    QScrollArea* pagina = newScrollArea(conteudo, page());
    pagina->resize(400, 300);
    pagina->show();
    // The centres and the bar's range used below come from the layout, so it has to be done before
    // the first turn.
    ASSERT_TRUE(ScreenTest::settle());

    // Sends the event straight to the given widget, as Qt would for the one under the pointer. For
    // the line edit the filter has to climb to the spin box first and then start forwarding from
    // that field's parent.
    const auto girar = [](QWidget* alvo) {
        const QPointF centro = QRectF(alvo->rect()).center();
        QWheelEvent roda(centro, alvo->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(alvo, &roda);
    };
    // The spin box's own line edit is where the pointer is over most of it.
    for (QWidget* alvo : QList<QWidget*>{combo, spin, spin->findChild<QLineEdit*>()}) {
        // Names the widget class in a failure message, since the same checks run for three
        // targets.
        SCOPED_TRACE(alvo->metaObject()->className());
        // Read anew for each target, because the turns before it have already scrolled the page.
        const int antes = pagina->verticalScrollBar()->value();
        girar(alvo);
        EXPECT_GT(pagina->verticalScrollBar()->value(), antes) << "the page scrolls";
    }
    // Checked after all three turns: the two that concerned the spin box, on itself and on its
    // line edit, must both have left the 5 alone.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(spin->value(), 5);

    // The counterpart of the loop: one notch down takes a single step, from 5 to 4, once the spin
    // box has the focus.
    spin->setFocus();
    girar(spin);
    EXPECT_EQ(spin->value(), 4) << "a focused field still takes the wheel";
}

TEST(BlurPicture, BlursWithinTheBoundsUnderAWhiteVeil) {
    QImage stripes(40, 40, QImage::Format_ARGB32_Premultiplied);
    stripes.fill(Qt::black);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is read.
        QPainter painter(&stripes);
        // White and black take turns every 4 pixels: x 0 to 3 is white, 4 to 7 black, and so on.
        // Of the pixels sampled below, 1 and 17 are therefore white and 5 is black.
        for (int x = 0; x < 40; x += 8) painter.fillRect(x, 0, 4, 40, Qt::white);
    }
    // With both numbers at 0 there is neither blur nor veil, so a white pixel has to come back
    // pure white. It is the reference for the two pictures that follow.
    const QImage sharp = Blur::blurred(stripes, 0, 0);
    EXPECT_EQ(sharp.pixelColor(1, 20), QColor(Qt::white));
    const QImage soft = Blur::blurred(stripes, 3, 0);
    EXPECT_EQ(soft.size(), stripes.size());
    // The stripes run together into grey, and the edges stay opaque.
    EXPECT_GT(soft.pixelColor(17, 20).lightness(), 40);
    // This pixel was 255 before the blur; below 215 means that the black stripes beside it were
    // mixed in.
    EXPECT_LT(soft.pixelColor(17, 20).lightness(), 215);
    EXPECT_EQ(soft.pixelColor(0, 0).alpha(), 255);
    // Half a veil of white over a black pixel gives 0.5 * 255 = 127.5, hence about 128, with 3 to
    // spare for rounding. Blur stays at 0 so that the stripe's own colour is known.
    const QImage veiled = Blur::blurred(stripes, 0, 0.5);
    EXPECT_NEAR(veiled.pixelColor(5, 20).lightness(), 128, 3);
}

TEST(OrdemPagamentoIcon, FilledIconTakesTheSecondaryColourThePictureKeepsItsOwn) {
    // The theme is applied before any colour is read, so the icon and the expected value come from
    // the same palette.
    AppTheme().apply(*qApp);
    const QColor secondary = AppTheme::current().colors().secondary;
    // Collects the different hues of a picture. Hue is compared rather than the full colour, so
    // lighter and darker shades of one colour count once, and the faint pixels of smoothed edges
    // are left out because their colour is unreliable. Greys, black and white have no hue and
    // count as -1.
    const auto opaqueColours = [](const QPixmap& pixmap) {
        QSet<int> colours;
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The hue of every pixel that is mostly covered.
                if (qAlpha(image.pixel(x, y)) > 160) colours.insert(QColor(image.pixel(x, y)).hue());
            }
        }
        return colours;
    };
    OrdemPagamentoIconWidget filled(30, true);
    ASSERT_FALSE(filled.pixmap().isNull());
    EXPECT_EQ(filled.pixmap().height(), 30);
    // A set with exactly this one hue means that no pixel of the original picture's other colours
    // is left.
    EXPECT_EQ(opaqueColours(filled.pixmap()), QSet<int>{secondary.hue()});
    OrdemPagamentoIconWidget picture(44, false);
    ASSERT_FALSE(picture.pixmap().isNull());
    EXPECT_EQ(picture.pixmap().height(), 44);
    // The unfilled icon must show at least two hues, which a picture tinted with one colour would
    // not.
    EXPECT_GT(opaqueColours(picture.pixmap()).size(), 1);
}

TEST(PopScopeGuard, RefusesWhileAnyGuardDoesAndTellsEveryGuardOfTheAttempt) {
    QWidget route;
    QList<bool> heard;
    // One guard allows leaving and the other refuses, so the route as a whole must refuse. Only
    // the first has a callback for now, and it is the one that proves a guard hears of an attempt
    // that another guard stopped.
    auto* open = new PopScopeWidget(nullptr, true, &route, [&heard](bool didPop) { heard << didPop; });
    auto* closed = new PopScopeWidget(nullptr, false, &route);
    EXPECT_FALSE(PopScopeWidget::routeMayPop(&route));
    PopScopeWidget::notifyPopInvoked(&route, PopScopeWidget::routeMayPop(&route));
    closed->setCanPop(true);
    EXPECT_TRUE(PopScopeWidget::routeMayPop(&route));
    PopScopeWidget::notifyPopInvoked(&route, PopScopeWidget::routeMayPop(&route));
    // The first attempt was refused and the second allowed, and the same guard was told of both,
    // in that order.
    EXPECT_EQ(heard, (QList<bool>{false, true}));
    // A callback that removes another guard is safe: that guard hears nothing.
    QList<bool> second;
    closed->setOnPopInvoked([&second](bool didPop) { second << didPop; });
    // The deletion happens in the middle of a round of notifications, so notifyPopInvoked must not
    // use a guard that has gone since the round began. If the second guard were still told,
    // `second` would hold an entry.
    open->setOnPopInvoked([closed](bool) { delete closed; });
    PopScopeWidget::notifyPopInvoked(&route, true);
    EXPECT_TRUE(second.isEmpty());
}

// A class of its own gives the suite a name of its own, and GoogleTest picks the parameters by
// that name.
class WidgetsLooksTest : public DialogLooksTest {};

// Builds one page with most of the small widgets together and saves its picture. Nothing here
// judges the looks; the only check is that the page was laid out.
TEST_P(WidgetsLooksTest, SettingsPageWithRowsAndAGroup) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    const auto noop = [] {};
    column->addWidget(new widgets::MenuItemWidget(AppIcons::share, QStringLiteral("Compartilhar arquivos de log"), noop));
    column->addWidget(new widgets::MenuItemWidget(AppIcons::qrCode, QStringLiteral("QR Code da mesa"), noop));
    // Differs from the rows above by the final false, so the picture shows a disabled row beside
    // enabled ones.
    column->addWidget(new widgets::MenuItemWidget(AppIcons::printerOff, QStringLiteral("Impressora da cozinha (indisponível)"), noop, false));
    auto* master = new QCheckBox(QStringLiteral("Imprimir pedido na cozinha"));
    master->setChecked(true);
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(new QCheckBox(QStringLiteral("Agrupar itens iguais")));
    bodyColumn->addWidget(new QCheckBox(QStringLiteral("Imprimir observações em destaque")));
    bodyColumn->addWidget(new SubtitleItem(AppIcons::infoOutline,
                                           QStringLiteral("Os pedidos saem na impressora do ponto de impressão de cada produto."), 2));
    column->addSpacing(15);
    // The group takes over both widgets. With 12 of padding on the left, the line stands at 12
    // and, being 1 wide with 16 after it, the body starts at 29.
    column->addWidget(new TitleGroupWidget(master, body, QMargins(12, 8, 0, 8)));
    column->addSpacing(15);
    auto* pills = new QHBoxLayout;
    pills->addWidget(new OrdemPagamentoIconWidget(22, true));
    pills->addWidget(new OrdemPagamentoIconWidget(22, false));
    pills->addWidget(new StatusWidget(QStringLiteral("Autorizada"), StatusWidgetEnum::sucesso));
    pills->addWidget(new StatusWidget(QStringLiteral("Pendente"), StatusWidgetEnum::aviso));
    pills->addWidget(new StatusWidget(QStringLiteral("Rejeitada"), StatusWidgetEnum::erro));
    pills->addStretch(1);
    column->addLayout(pills);
    column->addSpacing(15);
    column->addWidget(new InfoWidget(QStringLiteral("A impressora da cozinha recebe os pedidos dos produtos marcados para ela.")));
    column->addStretch(1);
    auto* box = new CenterBox(content, {.behavior = BoxBehavior::cardDinamico});
    emptyColumn(page())->addWidget(box);
    box->show();
    // The card has no width until the layout has run, and a picture taken before that would miss
    // the content.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return box->cardFrame()->width() > 0; }));
    ScreenTest::saveScreenshot(shotName(QStringLiteral("settings_rows")));
}

// Runs the suite's test twice, once for each parameter.
INSTANTIATE_TEST_SUITE_P(Sizes, WidgetsLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
