/*
 * Checks the menu pieces from the text up: how search words become marked stretches, which entries
 * a search finds, and how groups, badges and entries behave once laid out and clicked. The first
 * two tests call the functions directly and need no window. The others run on a screen fixture and
 * find parts by object name, which for an entry is its key. A change that may come after the call
 * that causes it is awaited before it is checked. The last test draws two whole groups for a
 * screenshot, in landscape and in portrait.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/menus/menu_grupo_widget.h"
#include "app/shared/components/menus/menu_item.h"
#include "app/shared/components/menus/menu_item_habilitado_widget.h"
#include "app/shared/components/menus/menu_text_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "pkg_utils/exceptions/app_exception.h"

using Match = MenuTextWidget::Match;
using Span = MenuTextWidget::Span;

// A stretch is {start, end} with the end left out, so two of them touch when one ends where the
// next starts. "nota f" covers 0 to 6 and "fisc" 5 to 9, which merge into {0, 9}; "nota" ends at 4
// where " fiscal" begins, which gives {0, 11}.
TEST(MenuHighlight, WordsAreFoundWithoutCaseOrAccentsAndStretchesMerge) {
    struct Case {
        const char* name;
        QString text;
        QStringList words;
        QList<Match> expected;
    };
    // Positions count characters of the text as shown, accents included: the second "Venda" starts
    // at 10, after five letters, two spaces, the bullet and two more spaces. Blank words must be
    // dropped before the search, since an empty string is found at every position.
    const Case cases[] = {
        {"two words, two stretches", "Nota Fiscal", {"nota", "fiscal"}, {{0, 4}, {5, 11}}},
        {"overlap merges", "Nota Fiscal", {"nota f", "fisc"}, {{0, 9}}},
        {"touching merges", "Nota Fiscal", {"nota", " fiscal"}, {{0, 11}}},
        {"accents and case", "Sincronização", {"sincronizacao"}, {{0, 13}}},
        {"twice in one line", "Venda  •  Venda balcão", {"venda"}, {{0, 5}, {10, 15}}},
        {"blank words only", "Nota Fiscal", {"", "  "}, {}},
        {"no words", "Nota Fiscal", {}, {}},
        {"absent word", "Nota Fiscal", {"cupom"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuTextWidget::getMatches(c.text, c.words), c.expected) << c.name;
    }
    // The spans put together give back the whole text in its own spelling: the word is "NUVEM" but
    // the marked span reads "nuvem". No empty span follows a match that reaches the end of the
    // text.
    EXPECT_EQ(MenuTextWidget::spans(QStringLiteral("Sincronização da nuvem"), {QStringLiteral("NUVEM")}),
              (QList<Span>{{QStringLiteral("Sincronização da "), false}, {QStringLiteral("nuvem"), true}}));
    // Without words the text still comes back, as one unmarked span, so a caller can draw the
    // spans without a special case.
    EXPECT_EQ(MenuTextWidget::spans(QStringLiteral("Impressoras"), {}),
              (QList<Span>{{QStringLiteral("Impressoras"), false}}));
}

// An enabled entry also answers to words for being enabled, though neither its title nor its
// subtitle holds them. Part of such a word is enough, as "ativ" shows, and so is the feminine
// "habilitada".
TEST(MenuSearch, EntriesMatchByTitleSubtitleOrEnabledWord) {
    MenuItem item;
    item.title = QStringLiteral("Configuração de impressão");
    item.subTitle = QStringList{QStringLiteral("Cupom"), QStringLiteral("Pedidos da cozinha")};
    item.habilitado = true;
    EXPECT_TRUE(item.searchAll(QStringLiteral("IMPRESSAO")));
    EXPECT_TRUE(item.searchAll(QStringLiteral("cozinha")));
    EXPECT_TRUE(item.searchAll(QStringLiteral("ativ")));
    EXPECT_TRUE(item.searchAll(QStringLiteral("habilitada")));
    EXPECT_FALSE(item.searchAll(QStringLiteral("balança")));
    // The same item, now disabled, loses those extra words: "ativo" finds nothing, as the title
    // and subtitle do not contain it.
    item.habilitado = false;
    EXPECT_FALSE(item.searchAll(QStringLiteral("ativo")));
    // An item with no subtitle at all is a plain miss for the subtitle search, even for a word it
    // had a moment ago.
    item.subTitle.reset();
    EXPECT_FALSE(item.searchSubTitle(QStringLiteral("cupom")));

    MenuGrupo grupo;
    // A group is empty when it has no visible item, whatever the length of its list: one hidden
    // item leaves it empty, and a visible one beside it does not.
    grupo.items = {MenuItem{.title = QStringLiteral("A"), .visible = false}};
    EXPECT_TRUE(grupo.isEmpty());
    grupo.items.append(MenuItem{.title = QStringLiteral("B")});
    EXPECT_FALSE(grupo.isEmpty());
}

using MenuScreenTest = DialogScreenTest;

TEST_F(MenuScreenTest, EmptyOrHiddenGroupsTakeNoSpaceAndDividersFollowTheIcon) {
    MenuGrupo hidden{.title = QStringLiteral("Oculto"), .visible = false, .items = {MenuItem{.title = QStringLiteral("X")}}};
    MenuGrupo allInvisible{.title = QStringLiteral("Vazio"), .items = {MenuItem{.title = QStringLiteral("X"), .visible = false}}};
    // Both ways of having nothing to show end in a zero size: the group itself hidden, though its
    // item is visible, and a visible group whose one item is hidden. A title alone does not keep
    // the space.
    EXPECT_EQ(MenuGrupoWidget(hidden, {}).sizeHint(), QSize(0, 0));
    EXPECT_EQ(MenuGrupoWidget(allInvisible, {}).sizeHint(), QSize(0, 0));

    MenuGrupo grupo{.title = QStringLiteral("Vendas"),
                    .items = {MenuItem{.key = QStringLiteral("ComIcone"),
                                       .icon = [] {
                                           // The icon is given as a function that builds a new
                                           // widget when called, so the description of an entry
                                           // can be copied without sharing a widget between
                                           // copies.
                                           auto* icon = new QLabel;
                                           icon->setPixmap(AppIcons::check(20, Qt::black));
                                           return icon;
                                       },
                                       .title = QStringLiteral("Com ícone")},
                              MenuItem{.key = QStringLiteral("SemIcone"), .title = QStringLiteral("Sem ícone")},
                              MenuItem{.title = QStringLiteral("Invisível"), .visible = false},
                              MenuItem{.title = QStringLiteral("Último")}}};
    MenuGrupoWidget widget(grupo, {});
    // Of the four items the invisible one gets no place in the list.
    EXPECT_EQ(widget.list().size(), 3);
    QList<int> margins;
    widget.resize(600, 400);
    // Showing the widget puts its layout into effect; before that the positions read below would
    // not be the final ones.
    widget.show();
    const QWidget* card = widget.findChild<QWidget*>(QStringLiteral("CenterBoxCard"));
    ASSERT_NE(card, nullptr);
    // Three visible entries give two lines, one after each entry but the last. Comparing the whole
    // list of margins further down checks that count as well as the positions.
    for (QFrame* line : widget.findChildren<QFrame*>(QStringLiteral("MenuDivider"))) {
        margins << line->mapTo(card, QPoint(0, 0)).x();
        // The right edge does not depend on the icon: each line stops 24 short of the card's right
        // side.
        EXPECT_EQ(card->width() - (line->mapTo(card, QPoint(0, 0)).x() + line->width()), 24);
    }
    // Under the entry with an icon the line starts at 52, under the one without at 24.
    EXPECT_EQ(margins, (QList<int>{52, 24}));
}

// The limit is tried from both sides, 350 and then 349, and crossed back at 800 to show that the
// change can be undone. The widths set here are those of the column around the badge, not of the
// badge itself.
TEST_F(MenuScreenTest, BadgeShowsTheWordOnlyInAColumnOf350OrMore) {
    auto* column = new QWidget(page());
    auto* row = new QHBoxLayout(column);
    auto* badge = new MenuItemHabilitadoWidget;
    row->addWidget(badge);
    column->resize(350, 40);
    column->show();
    EXPECT_FALSE(badge->compact());
    // The label is looked up afresh at each call, by its text, so no pointer from before a resize
    // is kept.
    const auto word = [badge] {
        for (QLabel* label : badge->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("habilitado")) return label;
        }
        // The cast makes both returns a QLabel pointer; a bare nullptr would not agree with the
        // type the lambda deduces from the first one.
        return static_cast<QLabel*>(nullptr);
    };
    ASSERT_NE(word(), nullptr);
    EXPECT_TRUE(word()->isVisible());
    // Taken while the word still shows, to compare with the compact size below.
    const int wide = badge->sizeHint().width();
    column->resize(349, 40);
    // The badge need not have changed by the time resize returns, so the change is awaited.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return badge->compact(); }));
    EXPECT_LT(badge->sizeHint().width(), wide);
    // The compact form hides the word's label but keeps it, with its text: word() must still find
    // it here.
    EXPECT_FALSE(word()->isVisible());
    // The check is drawn at 18 when it stands alone and at 16 beside the word.
    EXPECT_EQ(badge->findChild<QLabel*>(QStringLiteral("MenuItemHabilitadoCheck"))->pixmap().width(), 18);
    column->resize(800, 40);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !badge->compact(); }));
    EXPECT_EQ(badge->findChild<QLabel*>(QStringLiteral("MenuItemHabilitadoCheck"))->pixmap().width(), 16);
}

// An exception thrown by an entry's action must not escape into the event loop: it ends as an
// error dialog carrying the exception's own message.
TEST_F(MenuScreenTest, FailingEntryShowsItsErrorWhileOnScreen) {
    MenuGrupo grupo{.items = {MenuItem{.key = QStringLiteral("Falha"),
                                       .title = QStringLiteral("Sincronizar agora"),
                                       .onTap = [](QWidget*) { throw AppException(QStringLiteral("Sem conexão.")); }}}};
    auto* widget = new MenuGrupoWidget(grupo, {}, page());
    widget->resize(600, 200);
    widget->show();
    QString message;
    // The handler is set before the click, so it is ready whenever the dialog appears. It reads
    // the message first and presses the button after, while the dialog is still open.
    ScreenTest::whenShown(QStringLiteral("dialog error"), [&](QWidget*) {
        message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(ScreenTest::find(QStringLiteral("Falha")));
    ASSERT_TRUE(ScreenTest::settle());
    // If no dialog had come up, the message would still be empty and this would fail.
    EXPECT_EQ(message, QStringLiteral("Sem conexão."));
}

// A window hands a click to the deepest piece under the pointer: on an entry that is its
// title, its subtitle, its icon or its badge, and the entry must still answer.
TEST_F(MenuScreenTest, AClickAnywhereOnAnEntryInTheWindowRunsItsAction) {
    int taps = 0;
    MenuGrupo grupo{.title = QStringLiteral("Produtos"),
                    .items = {MenuItem{.key = QStringLiteral("Grupos"),
                                       .icon = [] {
                                           auto* icon = new QLabel;
                                           icon->setObjectName(QStringLiteral("IconeGrupos"));
                                           icon->setPixmap(AppIcons::folder(24, Qt::black));
                                           return icon;
                                       },
                                       .title = QStringLiteral("Grupos e subgrupos"),
                                       .subTitle = QStringList{QStringLiteral("Organize os produtos"), QStringLiteral("habilitado")},
                                       .onTap = [&taps](QWidget*) { ++taps; },
                                       .trailing = [] { return new MenuItemHabilitadoWidget; }}}};
    // The search word occurs twice in the title, at {0, 6} and {12, 18} as getMatches counts, so
    // the click on the title is tried with a search in force.
    auto* widget = new MenuGrupoWidget(grupo, {QStringLiteral("grupos")}, page());
    widget->resize(600, 200);
    widget->show();
    QWidget* entry = ScreenTest::find(QStringLiteral("Grupos"));
    ASSERT_NE(entry, nullptr);
    const QList<MenuTextWidget*> texts = entry->findChildren<MenuTextWidget*>();
    // Both subtitle strings share one text widget, so title and subtitle make two. The count is
    // asserted because the cases below index into the list.
    ASSERT_EQ(texts.size(), 2);
    struct Case {
        const char* where;
        QWidget* piece;
    };
    const Case cases[] = {{"title", texts[0]},
                          {"subtitle", texts[1]},
                          {"icon", entry->findChild<QWidget*>(QStringLiteral("IconeGrupos"))},
                          {"badge", entry->findChild<MenuItemHabilitadoWidget*>()},
                          {"entry's margin", entry}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NE(c.piece, nullptr);
        // The count runs on through the cases, so each click is compared with the value just
        // before it. It must rise by exactly one: a click answered by both the piece and the entry
        // would raise it by two.
        const int before = taps;
        // The middle of the entry would fall on one of its pieces, so the entry itself is clicked
        // 6 from its left edge, at half its height.
        const QPoint at = c.piece == entry ? QPoint(6, entry->height() / 2) : c.piece->rect().center();
        QWidget* window = entry->window();
        // Sent to the window rather than to the piece, the click goes through the normal search
        // for the widget under the pointer. A click sent to the widget directly would skip the
        // very step under test.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, c.piece->mapTo(window, at));
        EXPECT_EQ(taps, before + 1);
    }
}

// Adds nothing to its base; it gives these tests a suite name of their own, which the
// instantiation at the end ties to the window sizes.
class MenuLooksTest : public DialogLooksTest {};

TEST_P(MenuLooksTest, SettingsMenuWithASearch) {
    // Turns a painting function into an icon builder. The theme's colour is read when the builder
    // runs, not when the group is described.
    const auto icon = [](auto paint) {
        return [paint] {
            auto* label = new QLabel;
            label->setPixmap(paint(22, AppTheme::current().colors().primary));
            return label;
        };
    };
    MenuGrupo vendas{.title = QStringLiteral("Vendas e notas fiscais"),
                     .items = {MenuItem{.icon = icon(AppIcons::check),
                                        .title = QStringLiteral("Nota Fiscal de Consumidor"),
                                        .subTitle = QStringList{QStringLiteral("NFC-e"), QStringLiteral("Contingência")},
                                        .trailing = [] { return new MenuItemHabilitadoWidget; }},
                               MenuItem{.icon = icon(AppIcons::search),
                                        .title = QStringLiteral("Sincronização com a nuvem"),
                                        .subTitle = QStringList{QStringLiteral("Base centralizada")}},
                               MenuItem{.icon = icon(AppIcons::infoOutline), .title = QStringLiteral("Notas fiscais pendentes")}}};
    MenuGrupo geral{.title = QStringLiteral("Geral"),
                    .items = {MenuItem{.title = QStringLiteral("Dados da empresa")},
                              MenuItem{.title = QStringLiteral("Usuários e permissões")}}};
    QVBoxLayout* layout = emptyColumn(page());
    // "nota" occurs in the first group's title and in two of its entries, and "sincronizacao" in
    // the third through its accents. The second group holds neither word, so the picture also
    // shows unmarked text.
    const QStringList words{QStringLiteral("nota"), QStringLiteral("sincronizacao")};
    layout->addWidget(new MenuGrupoWidget(vendas, words));
    layout->addWidget(new MenuGrupoWidget(geral, words));
    // The stretch takes up the spare height, so the groups stay together at the top.
    layout->addStretch(1);
    // A widget added to a parent already on screen stays hidden at first, so the groups are shown
    // before the picture is taken. Direct children only: showing deeper ones would also bring up
    // parts that their owner keeps hidden.
    for (QWidget* w : page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
    ScreenTest::saveScreenshot(shotName(QStringLiteral("menu_groups")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
