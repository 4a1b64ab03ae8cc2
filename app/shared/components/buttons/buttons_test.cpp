/*
 * Checks the button family at two levels: the first tests build widgets or call colour functions
 * directly and compare state or single pixels, while the screen tests place widgets on the
 * fixture's page and drive them with clicks and resizes. Widths on both sides of a limit are used
 * where a layout switches form (800 and 801, 399 and 400). Callbacks write into local counters or
 * lists, which are compared afterwards. The last test draws a gallery once per screen size and
 * saves a picture of it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/button_icon_item_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/buttons/default_container.h"
#include "app/shared/components/buttons/default_segmented_button.h"
#include "app/shared/components/buttons/highlight_scale_effect.h"
#include "app/shared/components/buttons/responsive_actions.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/popup_menu_entry.h"
#include "app/shared/components/testdata/empty_test_page.h"

namespace {

// One row pairs what is asked of the button with what it must become; an absent `style` or
// `shadow` leaves the choice to the button's own defaults.
struct StyleCase {
    const char* name;
    bool withAction;
    std::optional<ButtonDefaultStyle> style;
    std::optional<bool> shadow;
    ButtonDefaultStyle expectedStyle;
    bool expectedInert;
    bool expectedRaised;
};

}  // namespace

TEST(ButtonWidgetStyle, StyleInertnessAndElevationFollowActionAndStyle) {
    const StyleCase cases[] = {
        {"no action, no style", false, std::nullopt, std::nullopt, ButtonDefaultStyle::Disabled, true, false},
        {"action, no style", true, std::nullopt, std::nullopt, ButtonDefaultStyle::Primary, false, true},
        {"action with Disabled style", true, ButtonDefaultStyle::Disabled, std::nullopt, ButtonDefaultStyle::Disabled,
         true, false},
        {"Transparent with shadow asked", true, ButtonDefaultStyle::Transparent, true, ButtonDefaultStyle::Transparent,
         false, false},
        {"Secondary without shadow", true, ButtonDefaultStyle::Secondary, false, ButtonDefaultStyle::Secondary, false,
         false},
        {"Error raised by default", true, ButtonDefaultStyle::Error, std::nullopt, ButtonDefaultStyle::Error, false,
         true},
        {"styled but without action", false, ButtonDefaultStyle::Primary, std::nullopt, ButtonDefaultStyle::Primary,
         true, false},
    };
    for (const StyleCase& c : cases) {
        int runs = 0;
        std::function<void()> action;
        // Without this the function stays empty, which the button takes as having no action.
        if (c.withAction) action = [&runs] { ++runs; };
        ButtonWidget button(action, QStringLiteral("SALVAR"), {.style = c.style, .shadowEnable = c.shadow});
        EXPECT_EQ(button.style(), c.expectedStyle) << c.name;
        EXPECT_EQ(button.inert(), c.expectedInert) << c.name;
        EXPECT_EQ(button.isEnabled(), !c.expectedInert) << c.name;
        EXPECT_EQ(button.raised(), c.expectedRaised) << c.name;
        // For a freshly built button the effect exists exactly when it is raised; only a later
        // switch-off leaves an effect that is present but disabled.
        EXPECT_EQ(button.graphicsEffect() != nullptr, c.expectedRaised) << c.name;
        button.click();
        // The counter proves that a click on an inert button is dropped and that on a live one the
        // action runs once, not twice.
        EXPECT_EQ(runs, c.expectedInert ? 0 : 1) << c.name;
    }
}

TEST(ButtonWidgetStyle, ASwitchedOffButtonIsDrawnAndBehavesAsAnInertOne) {
    // Samples the middle column at row 6: inside the pill, which starts at 1, and above the
    // centred caption, so the pixel is plain background.
    const auto fundo = [](QWidget& botao) {
        botao.resize(160, 48);
        return botao.grab().toImage().pixelColor(80, 6);
    };
    ButtonWidget semAcao(nullptr, QStringLiteral("SALVAR"));
    // The grey of a button with no action is the reference the switched-off ones must match.
    const QColor cinza = fundo(semAcao);
    // Switched off itself, or through the panel that holds it.
    for (const bool peloPai : {false, true}) {
        SCOPED_TRACE(peloPai);
        QWidget painel;
        int runs = 0;
        auto* botao = new ButtonWidget([&runs] { ++runs; }, QStringLiteral("SALVAR"), {}, &painel);
        const QColor ativo = fundo(*botao);
        // Were the live colour equal to the grey, the comparisons below could not tell the two
        // states apart.
        ASSERT_NE(ativo, cinza);
        (peloPai ? static_cast<QWidget*>(&painel) : botao)->setEnabled(false);
        EXPECT_TRUE(botao->inert());
        EXPECT_FALSE(botao->raised());
        // The effect object stays and is only disabled, which lets the shadow return when the
        // button is switched on again.
        EXPECT_FALSE(botao->graphicsEffect()->isEnabled());
        EXPECT_EQ(fundo(*botao), cinza);
        botao->click();
        EXPECT_EQ(runs, 0);
        (peloPai ? static_cast<QWidget*>(&painel) : botao)->setEnabled(true);
        EXPECT_EQ(fundo(*botao), ativo);
        EXPECT_TRUE(botao->graphicsEffect()->isEnabled());
    }
}

TEST(ButtonWidgetStyle, CaptionColoursFollowTheShopsCustomisation) {
    AppTheme::Colors colors = AppTheme::defaultColors();
    colors.primary = QColor(0x12, 0x34, 0x56);
    colors.secondary = QColor(0x65, 0x43, 0x21);
    colors.font = QColor(0x11, 0x11, 0x11);
    colors.fontInPrimary = QColor(0xfe, 0xfe, 0xfe);
    colors.fontInSecondary = QColor(0xee, 0xee, 0x00);
    // The style functions read the current theme, so the custom one has to be applied before they
    // are called.
    AppTheme(colors).apply(*qApp);
    EXPECT_EQ(getBackground(ButtonDefaultStyle::Primary), colors.primary);
    EXPECT_EQ(getColor(ButtonDefaultStyle::Primary), colors.fontInPrimary);
    EXPECT_EQ(getBackground(ButtonDefaultStyle::Secondary), colors.secondary);
    EXPECT_EQ(getColor(ButtonDefaultStyle::Secondary), colors.fontInSecondary);
    EXPECT_EQ(getColor(ButtonDefaultStyle::White), colors.font);
    EXPECT_EQ(getColor(ButtonDefaultStyle::Transparent), colors.font);
    EXPECT_EQ(getBackground(ButtonDefaultStyle::Transparent).alpha(), 0);
    EXPECT_EQ(getBackground(ButtonDefaultStyle::Disabled), QColor(0xe0, 0xe0, 0xe0));
    EXPECT_EQ(getColor(ButtonDefaultStyle::Disabled), QColor(Qt::white));
    EXPECT_EQ(getColor(ButtonDefaultStyle::Error), QColor(Qt::white));
    // The theme belongs to the whole application; without applying a default-built one again,
    // later tests in this process would see these colours.
    AppTheme().apply(*qApp);
}

TEST(DefaultContainerColour, OpacityZeroMeansTheFullColourAndNeutralIsAlwaysFaint) {
    struct Case {
        EnumBackgroundColorDefaultContainer kind;
        double opacity;
        QColor rgb;
        int alpha;
    };
    const QColor blue(0x1e, 0x88, 0xe5);
    // Opacity 0.1 gives 255 * 0.1 = 25.5, expected as 26, and 0.5 gives 127.5, expected as 128.
    // The neutral rows ask for 0 and 0.9 and expect the same 26, so the argument has no effect
    // there.
    const Case cases[] = {
        {EnumBackgroundColorDefaultContainer::informacao, 0.1, blue, 26},
        {EnumBackgroundColorDefaultContainer::informacao, 0, blue, 255},
        {EnumBackgroundColorDefaultContainer::confirmacao, 0, QColor(0x43, 0xa0, 0x47), 255},
        {EnumBackgroundColorDefaultContainer::erro, 0.5, QColor(0xe5, 0x39, 0x35), 128},
        {EnumBackgroundColorDefaultContainer::alerta, 0, QColor(0xfd, 0xd8, 0x35), 255},
        {EnumBackgroundColorDefaultContainer::neutro, 0, QColor(0x9e, 0x9e, 0x9e), 26},
        {EnumBackgroundColorDefaultContainer::neutro, 0.9, QColor(0x9e, 0x9e, 0x9e), 26},
    };
    for (const Case& c : cases) {
        const QColor color = getColor(c.kind, c.opacity);
        // `rgb()` ignores transparency, so the colour is checked here and the alpha separately,
        // with a tolerance of 1 for rounding.
        EXPECT_EQ(color.rgb(), c.rgb.rgb()) << static_cast<int>(c.kind) << " " << c.opacity;
        EXPECT_NEAR(color.alpha(), c.alpha, 1) << static_cast<int>(c.kind) << " " << c.opacity;
    }
}

// The captions of the XML-keeping periods, the bar's first use.
const QStringList kXmlPeriods{QStringLiteral("1 mês"), QStringLiteral("3 meses"), QStringLiteral("6 meses"),
                              QStringLiteral("12 meses")};

using ButtonScreenTest = DialogScreenTest;

TEST_F(ButtonScreenTest, DynamicCenterBoxBecomesAnExact800CardOnlyAbove800) {
    auto* box = new CenterBox(new QLabel(QStringLiteral("Conteúdo")), {.behavior = BoxBehavior::cardDinamico});
    box->setParent(page());
    box->show();
    // 800 is the last width without a card, and there the frame covers the whole box.
    box->resize(800, 300);
    EXPECT_FALSE(box->isCard());
    EXPECT_EQ(box->cardFrame()->geometry(), QRect(0, 0, 800, 300));

    // One pixel more turns it into a card: a slot of 800, less a margin of 16 on each side, leaves
    // a frame 768 wide that starts at x 16.
    box->resize(801, 300);
    EXPECT_TRUE(box->isCard());
    const QRect card = box->cardFrame()->geometry();
    EXPECT_EQ(card.width() + 32, 800);  // the margin stands outside the card
    EXPECT_EQ(card.x() - 16, 0);        // centred: (801 - 800) / 2 = 0

    CenterBox always(new QLabel, {.behavior = BoxBehavior::card});
    CenterBox never(new QLabel, {.behavior = BoxBehavior::semCard});
    // The fixed behaviours disregard the limit, so each is asked about a width where the dynamic
    // one would answer the opposite.
    EXPECT_TRUE(always.isCardAt(300));
    EXPECT_FALSE(never.isCardAt(3000));
}

// The card of the settings pages: a card at every width, 15 above the next one, and its check
// boxes and radio buttons as wide as their captions, where a tap lands on them, while the
// other children span the card.
TEST_F(ButtonScreenTest, TheSettingsCardStaysACardAndItsOptionsAnswerATapOnTheirMiddle) {
    auto* caixa = new QCheckBox(QStringLiteral("Habilitar impressão"));
    auto* radio = new QRadioButton(QStringLiteral("Impressão via rede"));
    auto* botao = new QPushButton(QStringLiteral("Imprimir teste"));
    CenterBox* box = CenterBox::cartao(QStringLiteral("Impressora"), {caixa, radio, botao});
    box->setParent(page());
    box->show();
    // 500 is below the 800 limit and 1200 above it, so the expected card widths are 500 and 800.
    for (const int largura : {500, 1200}) {
        SCOPED_TRACE(largura);
        box->resize(largura, box->heightForWidth(largura));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(box->isCard());
        const QRect card = box->cardFrame()->geometry();
        EXPECT_EQ(card.width(), std::min(largura, 800));
        // `bottom()` is the last row inside the card; the extra 1 is subtracted to leave the true
        // gap below it.
        EXPECT_EQ(box->height() - card.bottom() - 1, 15);
        // The padding takes 48 in all: 500 - 48 = 452 in the narrow case and 800 - 48 = 752 in the
        // wide one.
        EXPECT_EQ(botao->width(), card.width() - 48) << "inside the padding";
        for (QAbstractButton* opcao : std::initializer_list<QAbstractButton*>{caixa, radio}) {
            EXPECT_EQ(opcao->width(), opcao->sizeHint().width()) << opcao->text().toStdString();
        }
    }
    // A check box answers clicks only on its indicator and caption. Stretched over the card, its
    // middle would fall on empty space and this click would do nothing.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, caixa->rect().center());
    QTest::mouseClick(radio, Qt::LeftButton, {}, radio->rect().center());
    EXPECT_TRUE(caixa->isChecked());
    EXPECT_TRUE(radio->isChecked());
}

TEST_F(ButtonScreenTest, ABoxInAScrollingPageGrowsWithItsContentInsteadOfSqueezingIt) {
    // As a form builds it: the box stands in a scrolling column, and its fields change after
    // it was first laid out (shown, hidden, filled).
    auto* scroll = new QScrollArea(page());
    // The column follows the viewport's width but is allowed to be taller than it, which is what
    // makes the area scroll.
    scroll->setWidgetResizable(true);
    auto* coluna = new QWidget;
    auto* layout = new QVBoxLayout(coluna);
    auto* conteudo = new QWidget;
    auto* campos = new QVBoxLayout(conteudo);
    QList<QWidget*> linhas;
    for (int i = 0; i < 12; ++i) {
        auto* linha = new QLabel(QStringLiteral("Campo %1").arg(i));
        linha->setFixedHeight(60);
        // Two rows start visible, and the other ten are hidden so that showing them later changes
        // the height of a box already laid out.
        linha->setVisible(i < 2);
        campos->addWidget(linha);
        linhas << linha;
    }
    auto* box = new CenterBox(conteudo, {.behavior = BoxBehavior::card});
    layout->addWidget(box);
    layout->addStretch(1);
    scroll->setWidget(coluna);
    scroll->resize(600, 400);
    scroll->show();
    ASSERT_TRUE(ScreenTest::settle());
    const int antes = box->height();
    for (QWidget* linha : linhas) linha->setVisible(true);
    // Ten more rows of 60 add at least 600, so 500 leaves room for differences while still
    // excluding a box that kept its size. The new layout arrives through the event loop, hence the
    // wait.
    EXPECT_TRUE(ScreenTest::waitFor([&] { return box->height() > antes + 500; })) << box->height() << " from " << antes;
    EXPECT_GE(box->cardFrame()->geometry().bottom(), conteudo->mapTo(box, QPoint(0, conteudo->height())).y())
        << "the card holds its content";
    // Twelve rows of 60 already need 720 against a scroll area 400 high.
    EXPECT_GT(coluna->height(), scroll->viewport()->height()) << "the page scrolls instead";
    for (QWidget* linha : linhas) EXPECT_EQ(linha->height(), 60);
}

TEST_F(ButtonScreenTest, ActionsFoldIntoTheMoreMenuBelow400) {
    int runs = 0;
    auto* actions = new ResponsiveActions({{QStringLiteral("Imprimir"), [&runs] { ++runs; }},
                                           {QStringLiteral("Compartilhar"), [&runs] { ++runs; }}},
                                          400, page());
    actions->show();
    // 399 and 400 stand on either side of the limit given to the constructor: below it the actions
    // fold, at it they are buttons of their own.
    actions->resize(399, 48);
    EXPECT_TRUE(actions->folded());
    EXPECT_TRUE(actions->moreButton()->isVisible());
    EXPECT_EQ(ScreenTest::findButton(QStringLiteral("Imprimir")), nullptr);
    actions->resize(400, 48);
    EXPECT_FALSE(actions->folded());
    EXPECT_FALSE(actions->moreButton()->isVisible());
    QAbstractButton* imprimir = ScreenTest::findButton(QStringLiteral("Imprimir"));
    ASSERT_NE(imprimir, nullptr);
    ScreenTest::click(imprimir);
    EXPECT_EQ(runs, 1);
}

TEST_F(ButtonScreenTest, FoldedActionsOpenAsAPopupMenuWhereTheTapWentDown) {
    QStringList ran;
    auto* actions = new ResponsiveActions({{QStringLiteral("Imprimir"), [&ran] { ran << QStringLiteral("Imprimir"); }},
                                           {QStringLiteral("Compartilhar"), [&ran] { ran << QStringLiteral("Compartilhar"); }}},
                                          400, page());
    actions->move(300, 200);
    actions->resize(200, 48);
    actions->show();
    ASSERT_TRUE(actions->folded());
    QPoint menuCorner;
    QStringList captions;
    // The callback is registered before the tap that opens the menu. It reads the captions and the
    // position while the menu still exists, then taps the second entry.
    ScreenTest::whenShown(QStringLiteral("PopupMenuShortcutListener"), [&](QWidget* listener) {
        const QList<PopupMenuEntry*> entries = listener->window()->findChildren<PopupMenuEntry*>();
        for (PopupMenuEntry* entry : entries) {
            captions << entry->findChild<QLabel*>()->text();
            EXPECT_EQ(entry->height(), 48);
        }
        menuCorner = listener->window()->findChild<QWidget*>(QStringLiteral("PopupMenuCard"))->mapToGlobal(QPoint(0, 0));
        ScreenTest::click(entries.at(1));
    });
    // A point away from the button's corner: a menu placed at the corner would miss the position
    // checked below.
    const QPoint tap(10, 12);
    QTest::mouseClick(actions->moreButton(), Qt::LeftButton, Qt::NoModifier, tap);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Imprimir"), QStringLiteral("Compartilhar")}));
    EXPECT_EQ(ran, QStringList{QStringLiteral("Compartilhar")});
    EXPECT_EQ(menuCorner, actions->moreButton()->mapToGlobal(tap));
}

TEST_F(ButtonScreenTest, SegmentedButtonHandsTheTappedIndexAndShowsTheOneItIsGiven) {
    QList<int> chosen;
    // Starts at -1, an index no segment has, so the check after the taps shows whether they
    // changed the selection.
    auto* bar = new DefaultSegmentedButton({.selectedIndex = -1,
                                            .options = kXmlPeriods,
                                            .onSelected = [&chosen](int index) { chosen << index; }},
                                           page());
    bar->resize(480, bar->sizeHint().height());
    bar->show();
    EXPECT_EQ(bar->findChild<QLabel*>()->text(), QStringLiteral("Manter arquivos do(s) último(s):"));
    // Four equal segments over the whole bar.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bar->segmentRect(i).width(), 120) << i;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->segmentRect(2).center());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->segmentRect(0).center());
    EXPECT_EQ(chosen, (QList<int>{2, 0}));
    // The bar keeps no selection of its own: the caller redraws it.
    EXPECT_EQ(bar->selectedIndex(), -1);
    // Samples near the segment's upper left corner, 12 across and 4 down, to stay clear of the
    // caption.
    const auto segmentColour = [bar](int index) {
        return bar->grab().toImage().pixelColor(bar->segmentRect(index).topLeft() + QPoint(12, 4));
    };
    const QColor unselected = segmentColour(1);
    bar->setSelectedIndex(1);
    // Grabs repeatedly until the colour is reached, so the check does not depend on when the bar
    // repaints.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return segmentColour(1) == AppTheme::current().colors().secondary; }));
    EXPECT_EQ(segmentColour(2), unselected);
}

TEST_F(ButtonScreenTest, HighlightPulsesTheBoxUpTo105AndBackToRest) {
    auto* box = new CenterBox(new QLabel(QStringLiteral("Conteúdo")), {.behavior = BoxBehavior::card});
    box->setParent(page());
    box->resize(600, 200);
    box->show();
    HighlightScaleEffect* effect = box->highlight();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->scale(), 1.0);
    // At rest the effect is switched off, and it must be so again after the pulse.
    EXPECT_FALSE(effect->isEnabled());
    double largest = 1.0;
    effect->pulse();
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        largest = std::max(largest, effect->scale());
        // Both conditions are needed: the scale is 1.0 before the pulse starts, so without a peak
        // already seen the wait would end at once. The peak is tested against 1.04 because polling
        // can miss the exact maximum.
        return largest > 1.04 && effect->scale() == 1.0;
    }, 3000));
    EXPECT_LE(largest, HighlightScaleEffect::kScale);
    EXPECT_FALSE(effect->isEnabled());
}

class ButtonLooksTest : public DialogLooksTest {};

TEST_P(ButtonLooksTest, ButtonsAndContainersGallery) {
    auto* gallery = new QWidget;
    auto* column = new QVBoxLayout(gallery);
    column->setSpacing(14);
    // A button without an action would be drawn in the inert grey, so the live samples get one
    // that does nothing.
    const auto noop = [] {};
    column->addWidget(new ButtonWidget(noop, QStringLiteral("FINALIZAR VENDA"),
                                       {.iconWidget = AppIcons::check(22, Qt::white), .key = QStringLiteral("BtnPrimary")}));
    column->addWidget(new ButtonWidget(noop, QStringLiteral("ADICIONAR ITEM"), {.style = ButtonDefaultStyle::Secondary}));
    column->addWidget(new ButtonWidget(noop, QStringLiteral("Imprimir segunda via"), {.style = ButtonDefaultStyle::White}));
    column->addWidget(new ButtonWidget(noop, QStringLiteral("Voltar"), {.style = ButtonDefaultStyle::Transparent}));
    column->addWidget(new ButtonWidget(noop, QStringLiteral("CANCELAR VENDA"), {.style = ButtonDefaultStyle::Error}));
    // The one inert button: no action and no style gives Disabled.
    column->addWidget(new ButtonWidget(nullptr, QStringLiteral("SEM AÇÃO")));
    column->addWidget(new ButtonCustomWidget(QStringLiteral("PIX"), QColor(0x32, 0xbc, 0xad), Qt::white, noop));
    column->addWidget(new ButtonIconItemWidget(QStringLiteral("Nova venda"), noop, AppIcons::check));
    auto* info = new QLabel(QStringLiteral("A nota fiscal foi autorizada pela SEFAZ."));
    info->setWordWrap(true);
    column->addWidget(new DefaultContainer(info, {.kind = EnumBackgroundColorDefaultContainer::informacao,
                                                  .leading = [] {
                                                      auto* icon = new QLabel;
                                                      icon->setPixmap(AppIcons::infoOutline(24, QColor(0x1e, 0x88, 0xe5)));
                                                      return icon;
                                                  }()}));
    column->addWidget(new DefaultContainer(new QLabel(QStringLiteral("Falha ao sincronizar com a nuvem.")),
                                           {.kind = EnumBackgroundColorDefaultContainer::erro, .opacity = 0.12}));
    column->addWidget(new DefaultSegmentedButton({.selectedIndex = 1, .options = kXmlPeriods}));
    column->addStretch(1);
    auto* box = new CenterBox(gallery, {.behavior = BoxBehavior::cardDinamico});
    emptyColumn(page())->addWidget(box);
    box->show();
    // Waits for the layout to give the frame a width before anything is measured or captured.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return box->cardFrame()->width() > 0; }));
    auto* primary = ScreenTest::find<ButtonWidget>(QStringLiteral("BtnPrimary"));
    ASSERT_NE(primary, nullptr);
    EXPECT_LE(primary->width(), 800);
    ScreenTest::saveScreenshot(shotName(QStringLiteral("buttons")));
}

// Runs the gallery once in landscape and once in portrait.
INSTANTIATE_TEST_SUITE_P(Sizes, ButtonLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
