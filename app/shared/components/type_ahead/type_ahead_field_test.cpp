/*
 * Drives the field with key presses and clicks on a page and checks what it asked, chose and
 * shows. place() builds the page and the field, type() sends keys, and settle() moves the manual
 * clock past the pauses, since no search starts until the clock advances. Answers come at once
 * from a small catalogue or, with promises set, when the case settles them, which lets it choose
 * the order. What depends on the event loop instead, such as focus, resizing and deferred
 * deletion, is awaited with waitFor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <list>
#include <memory>

#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/components/type_ahead/type_ahead_field.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/exceptions/app_exception.h"

// Named, so the fixture below may hold its records.
namespace type_ahead_field_test {

struct Produto {
    QString codigo;
    QString nome;
};

// The counts in the cases rest on these names, and matching respects accents: "caf" finds three,
// "café" two and "cafe" only the Cafeteira. "kg" finds Arroz, Açúcar and Feijão, in that order.
const QList<Produto> kCatalogo{
    {"7891000100103", "Café torrado 500 g"},      {"7894900011517", "Refrigerante cola 2 L"},
    {"7896004000015", "Arroz branco 5 kg"},       {"7891910000197", "Açúcar refinado 1 kg"},
    {"7896036090244", "Feijão carioca 1 kg"},     {"7891149103102", "Café solúvel 100 g"},
    {"7898080640017", "Leite integral 1 L"},      {"7891000053508", "Cafeteira italiana"},
};

// A name matches on any part of it in either case, a code only as a whole. Blank text would match
// every record, as any string contains the empty one.
QList<Produto> matching(const QString& text) {
    QList<Produto> found;
    for (const Produto& p : kCatalogo) {
        if (p.nome.contains(text.trimmed(), Qt::CaseInsensitive) || p.codigo == text.trimmed()) found << p;
    }
    return found;
}

// Rich text, so a click on a row also shows that the label inside does not keep the mouse release
// from it.
QWidget* row(const Produto& p) {
    auto* label = new QLabel(QStringLiteral("<b>%1</b><br><span style='color:#757b83'>%2</span>").arg(p.nome, p.codigo));
    label->setContentsMargins(14, 8, 14, 8);
    return label;
}


// A product search field on a plain counter page; the source answers from a small catalogue
// at once, or through promises the test settles itself.
class TypeAheadFieldTest : public DialogScreenTest {
protected:
    // May be called again within one case; field, other and the helpers then refer to the new
    // widgets.
    TypeAheadField<Produto>* place(TypeAheadFieldOptions<Produto> options = {}, QSize size = ScreenTest::kLandscape) {
        // A case that brings its own source leaves asked and pending untouched. The item builder,
        // display text and onSelected below are replaced whatever the case passed.
        if (!options.suggestionsCallback) {
            options.suggestionsCallback = [this](const QString& text) {
                asked << text;
                // Read at each search, so a case sets promises before the typing pause ends. The
                // future returned below stays open until the case finishes its promise.
                if (!promises) return QtFuture::makeReadyFuture(matching(text));
                pending.emplace_back();
                pending.back().start();
                return pending.back().future();
            };
        }
        options.itemBuilder = row;
        options.displayStringForItem = [](const Produto& p) { return p.nome; };
        options.onSelected = [this](const Produto& p) { chosen << p.codigo; };
        if (options.field.label.isEmpty()) options.field.label = QStringLiteral("Produto");
        options.field.key = QStringLiteral("TextForm produto");
        QVBoxLayout* column = emptyColumn(page());
        column->setContentsMargins(40, 32, 40, 32);
        auto* title = new QLabel(QStringLiteral("Adicionar item"), page());
        title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700;"));
        column->addWidget(title);
        field = new TypeAheadField<Produto>(std::move(options), page());
        field->setMaximumWidth(560);
        column->addWidget(field);
        other = new QLineEdit(page());
        other->setObjectName(QStringLiteral("Quantidade"));
        other->setPlaceholderText(QStringLiteral("Quantidade"));
        other->setMaximumWidth(560);
        column->addWidget(other);
        column->addStretch(1);
        // Children added to a page already on screen stay hidden until shown. The casts give the
        // braced list a single element type.
        for (QWidget* piece : {static_cast<QWidget*>(title), static_cast<QWidget*>(field), static_cast<QWidget*>(other)})
            piece->show();
        if (window().size() != size) ScreenTest::showAt(&window(), size);
        // A dialog of the previous case may have just handed the keyboard back.
        window().activateWindow();
        edit()->setFocus();
        // Activation comes through the event loop, so the focus may arrive late; without it the
        // focus check would close a box the case expects to be open.
        EXPECT_TRUE(ScreenTest::waitFor([this] { return edit()->hasFocus(); }));
        return field;
    }

    QLineEdit* edit() const { return field->lineEdit(); }
    QFrame* box() const { return field->suggestionsBox(); }
    void type(const QString& text) const { QTest::keyClicks(edit(), text); }
    // Moves time past the typing pause and the box's opening.
    void settle(int ms = TypeAheadFieldBase::kTypingPauseMs + TypeAheadFieldBase::kOpeningMs + 80) { clock.advance(ms); }
    // Null both when the box is closed and when it has no such row, for instance while it shows
    // the spinner.
    QWidget* suggestion(int index) const {
        return box() ? box()->findChild<QWidget*>(QStringLiteral("TypeAheadSuggestion %1").arg(index)) : nullptr;
    }
    // Answers a search already started, so it only has the opening to wait for: 120 + 32 = 152 ms.
    void settle(QPromise<QList<Produto>>& promise, const QList<Produto>& found) {
        promise.addResult(found);
        promise.finish();
        clock.advance(TypeAheadFieldBase::kOpeningMs + 32);
    }

    // The typing pause, the focus pause and the box's opening run on it.
    ManualClock clock;
    TypeAheadField<Produto>* field = nullptr;
    QLineEdit* other = nullptr;
    QStringList asked;
    QStringList chosen;
    bool promises = false;
    // In the order the searches started. A list keeps references and iterators to older promises
    // valid while new searches add theirs.
    std::list<QPromise<QList<Produto>>> pending;
};

TEST_F(TypeAheadFieldTest, TypingSearchesOnceAfterThePauseAndHangsTheBoxUnderTheField) {
    place();
    type(QStringLiteral("caf"));
    // The clock has not moved since the keys, so the pause is still running.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(box(), nullptr);
    settle();
    EXPECT_EQ(asked, QStringList{"caf"});  // one search, for the text after the last key
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(field->suggestions().size(), 3);
    EXPECT_NE(suggestion(2), nullptr);
    const QPoint fieldTop = edit()->mapTo(&window(), QPoint(0, 0));
    // Exact only once the opening is over: at a smaller scale the left edge sits further in.
    EXPECT_EQ(box()->geometry().topLeft(), fieldTop + QPoint(0, TypeAheadFieldBase::kBoxOffset));
    EXPECT_EQ(box()->width(), edit()->width());
    ScreenTest::saveScreenshot(QStringLiteral("type_ahead_sugestoes_1366x768"));

    // The box follows the field when the page changes size.
    window().resize(900, 700);
    // The box is placed again from a zero timer of the event loop, which the manual clock does not
    // drive. The result is left unread because the next line makes the check.
    ScreenTest::waitFor([this] { return box() && box()->width() == edit()->width(); });
    EXPECT_EQ(box()->width(), edit()->width());
}

TEST_F(TypeAheadFieldTest, ALongListScrollsInsideABoxOf250AtMost) {
    TypeAheadFieldOptions<Produto> options;
    options.suggestionsCallback = [](const QString&) {
        QList<Produto> many;
        for (int i = 0; i < 30; ++i) many << Produto{QString::number(7890000000000 + i), QStringLiteral("Item %1").arg(i)};
        return QtFuture::makeReadyFuture(many);
    };
    place(std::move(options), ScreenTest::kPortrait);
    type(QStringLiteral("item"));
    settle();
    ASSERT_NE(box(), nullptr);
    // The list is capped at 242 and the box adds 4 above and 4 below, which makes exactly 250.
    EXPECT_EQ(box()->height(), TypeAheadFieldBase::kBoxMaxHeight);
    EXPECT_GT(box()->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
    ScreenTest::saveScreenshot(QStringLiteral("type_ahead_lista_longa_portrait"));
}

TEST_F(TypeAheadFieldTest, BlankTextNeverSearchesAndClosesTheBox) {
    place();
    type(QStringLiteral("arroz"));
    settle();
    ASSERT_NE(box(), nullptr);
    asked.clear();
    // The first space then replaces the whole word, leaving text that is blank once trimmed.
    edit()->selectAll();
    type(QStringLiteral("   "));
    settle();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(box(), nullptr);
}

TEST_F(TypeAheadFieldTest, NothingFoundOpensABoxOnlyWithAnEmptyResultBuilder) {
    place();
    type(QStringLiteral("pizza"));
    settle();
    EXPECT_EQ(asked, QStringList{"pizza"});
    // The search ran and found nothing; with no builder for that case, showOverlay returns before
    // making a box.
    EXPECT_EQ(box(), nullptr);

    TypeAheadFieldOptions<Produto> options;
    options.noItemsFoundBuilder = [] {
        auto* label = new QLabel(QStringLiteral("Nenhum produto com esse nome"));
        label->setObjectName(QStringLiteral("SemResultado"));
        label->setContentsMargins(14, 12, 14, 12);
        return label;
    };
    place(std::move(options));
    type(QStringLiteral("pizza"));
    settle();
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(box()->findChild<QLabel*>(QStringLiteral("SemResultado")), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("type_ahead_sem_resultado_1366x768"));
}

TEST_F(TypeAheadFieldTest, TappingARowFillsTheFieldChoosesOnceAndKeepsTheFocus) {
    QStringList changes;
    TypeAheadFieldOptions<Produto> options;
    // The field wraps this handler with its own, so the case also checks that the caller's one is
    // still called.
    options.field.onChanged = [&changes](const QString& text) { changes << text; };
    place(std::move(options));
    type(QStringLiteral("kg"));
    settle();
    ASSERT_NE(suggestion(1), nullptr);
    // The arrow keys do nothing to the box.
    QTest::keyClick(edit(), Qt::Key_Down);
    QTest::keyClick(edit(), Qt::Key_Up);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(edit()->text(), QStringLiteral("kg"));
    ASSERT_NE(box(), nullptr);

    ScreenTest::click(suggestion(1));
    // Row 1 is the second "kg" match, the Açúcar, so the index of the row and that of the record
    // agree.
    EXPECT_EQ(chosen, QStringList{"7891910000197"});
    EXPECT_EQ(edit()->text(), QStringLiteral("Açúcar refinado 1 kg"));
    EXPECT_EQ(edit()->cursorPosition(), edit()->text().size());
    // Null straight after the click, although the tapped row lives in that box: only its deletion
    // is deferred.
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(edit()->hasFocus());
    // The chosen text is the program's, not a change typed by the operator: no new search.
    settle();
    EXPECT_EQ(asked, QStringList{"kg"});
    // The handler hears each key at once, while the search above ran once for both.
    EXPECT_EQ(changes, (QStringList{"k", "kg"}));
}

TEST_F(TypeAheadFieldTest, EnterTakesTheOnlyMatchAndTellsTheOperatorOtherwise) {
    struct Case {
        QString text;
        QStringList chosen;
        QString message;  // of the error dialog; empty for none
    };
    // The first code belongs to one record, "café" is in two names, and the last code is in none,
    // which covers one, several and zero matches.
    const Case cases[] = {
        {"7896036090244", {"7896036090244"}, {}},
        {"café", {}, "Mais de um item encontrado. Selecione qual deseja inserir."},
        {"7890000000000", {}, "Nenhum item encontrado."},
    };
    for (const Case& c : cases) {
        QStringList submitted;
        TypeAheadFieldOptions<Produto> options;
        options.onSubmitted = [&](const QString& text) {
            submitted << text;
            EXPECT_TRUE(chosen.isEmpty());  // before the choice
        };
        place(std::move(options));
        // Drops the choice of the previous round, which would fail the check inside onSubmitted.
        chosen.clear();
        QString message;
        if (!c.message.isEmpty()) {
            // Registered before Enter, so it is ready when the dialog opens; it reads the message
            // and then closes the dialog with its button.
            ScreenTest::whenShown(QStringLiteral("dialog error"), [&message](QWidget*) {
                message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
                ScreenTest::saveScreenshot(QStringLiteral("type_ahead_enter_sem_item_unico_1366x768"));
                ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
            });
        }
        edit()->setText(c.text);
        // Enter comes with the clock still, so the choice does not wait for the typing pause.
        QTest::keyClick(edit(), Qt::Key_Return);
        ASSERT_TRUE(ScreenTest::settle()) << c.text.toStdString();
        EXPECT_EQ(submitted, QStringList{c.text}) << c.text.toStdString();
        EXPECT_EQ(chosen, c.chosen) << c.text.toStdString();
        EXPECT_EQ(message, c.message) << c.text.toStdString();
        if (!c.chosen.isEmpty()) {
            EXPECT_EQ(edit()->text(), QStringLiteral("Feijão carioca 1 kg"));
            EXPECT_EQ(edit()->cursorPosition(), edit()->text().size());
        }
        ScreenTest::stopWatching();
    }
    // The operator was told, and the day's log keeps it too.
    EXPECT_TRUE(logText().contains(QStringLiteral("Nenhum item encontrado.")));
}

TEST_F(TypeAheadFieldTest, LeavingTheFieldClosesTheBoxAfterAPause) {
    place();
    type(QStringLiteral("leite"));
    settle();
    ASSERT_NE(box(), nullptr);
    other->setFocus();
    // 299 ms, one short of the delay: the check has not run and the box must still be there. The
    // next millisecond reaches 300.
    clock.advance(TypeAheadFieldBase::kFocusDelayMs - 1);
    EXPECT_NE(box(), nullptr);
    clock.advance(1);
    EXPECT_TRUE(ScreenTest::waitFor([this] { return box() == nullptr; }));
}

TEST_F(TypeAheadFieldTest, OnlyTheLatestSearchDecidesAndASlowOneShowsTheSpinner) {
    promises = true;
    place();
    type(QStringLiteral("ca"));
    settle();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(field->loading());
    // The spinner only replaces the content of an open box; the first search does not open one
    // before its answer.
    EXPECT_EQ(box(), nullptr);  // nothing to show yet
    settle(pending.front(), matching(QStringLiteral("ca")));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(field->suggestions().size(), matching(QStringLiteral("ca")).size());

    type(QStringLiteral("f"));
    // Time moves between the two keys, so each ends its own pause and starts its own search, for
    // "caf" and then "cafe".
    settle();
    type(QStringLiteral("e"));
    settle();
    ASSERT_EQ(pending.size(), 3u);
    // While the searches run, the open box shows the spinner.
    ASSERT_NE(box(), nullptr);
    EXPECT_NE(box()->findChild<CircularProgressIndicator*>(), nullptr);
    ScreenTest::saveScreenshot(QStringLiteral("type_ahead_buscando_1366x768"));
    auto caf = std::next(pending.begin());
    auto cafe = std::next(caf);
    // The newest search is answered first, with the one name that has a plain "e".
    settle(*cafe, matching(QStringLiteral("cafe")));
    EXPECT_EQ(field->suggestions().size(), 1);
    // The older search ends last and must not replace what the operator now sees.
    settle(*caf, matching(QStringLiteral("caf")));
    EXPECT_EQ(field->suggestions().size(), 1);
    EXPECT_EQ(field->suggestions().first().nome, QStringLiteral("Cafeteira italiana"));
    EXPECT_FALSE(field->loading());
}

TEST_F(TypeAheadFieldTest, AFailingSearchIsLoggedAndTheBoxKeepsItsRows) {
    promises = true;
    place();
    type(QStringLiteral("arroz"));
    settle();
    settle(pending.back(), matching(QStringLiteral("arroz")));
    ASSERT_NE(suggestion(0), nullptr);
    type(QStringLiteral(" x"));
    settle();
    pending.back().setException(std::make_exception_ptr(AppException(QStringLiteral("Banco indisponível."))));
    pending.back().finish();
    // A failed search opens no box, so there is no opening to wait for.
    clock.advance(0);
    // Still the record found for "arroz": the failure of "arroz x" does not touch the list.
    EXPECT_EQ(field->suggestions().size(), 1);
    EXPECT_TRUE(field->loading());
    EXPECT_TRUE(logText().contains(QStringLiteral("Banco indisponível.")));
}

TEST_F(TypeAheadFieldTest, RemovingTheFieldClosesTheBoxAndIgnoresLateAnswers) {
    promises = true;
    place();
    type(QStringLiteral("leite"));
    settle();
    settle(pending.back(), matching(QStringLiteral("leite")));
    ASSERT_NE(box(), nullptr);
    type(QStringLiteral("s"));
    // Starts a second search and leaves it unanswered, so one is still running when the field is
    // deleted.
    settle();
    // Goes null only when the frame is really destroyed, which the field's destructor leaves to
    // the event loop; hence the wait below.
    QPointer<QFrame> open = box();
    delete field;
    // From here edit(), box() and suggestion() must not be called, as they go through field.
    field = nullptr;
    EXPECT_TRUE(ScreenTest::waitFor([&open] { return open.isNull(); }));
    // The answer arrives with its field gone and must reach nothing. This settle uses only the
    // promise and the clock, so it still works.
    settle(pending.back(), {});
    EXPECT_TRUE(chosen.isEmpty());
}

}  // namespace type_ahead_field_test
