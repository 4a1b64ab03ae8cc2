/*
 * Drives the date fields, the period pair and the calendar dialog as a user would, with focus,
 * clicks and keys, and compares the shown text, the held value and the reported changes. The
 * fixtures build a form on the test page and keep pointers to the latest field, which the picker
 * and button callbacks read when they run. Dialogs open asynchronously, so a test registers what
 * to do with a dialog before the action that opens it, then runs the event loop until a condition
 * holds. Results gathered inside such callbacks are compared afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/date_time/date_picker_dialog.h"
#include "app/shared/components/date_time/date_time_field_widget.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
#include "app/shared/components/date_time/periodo_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace {

// Minutes are the finest unit here, so a picker's seconds are lost once its answer has been shown
// as text and read back.
const QString kDataHora = QStringLiteral("dd/MM/yyyy HH:mm");

// Made without a parent, because the field that receives the button in its options takes
// ownership. The object name is what lets a test find and click it.
QToolButton* clearButton(std::function<void()> onPressed = {}) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("Btn limpar"));
    button->setAutoRaise(true);
    button->setIcon(AppIcons::close(18, AppTheme::muted()));
    if (onPressed) QObject::connect(button, &QToolButton::clicked, onPressed);
    return button;
}

}  // namespace

TEST(DateTimeFieldText, ParseFormatAndCombine) {
    struct Case {
        QString text;
        QString format;
        std::optional<QDateTime> expected;
    };
    // A format without a time reads back as midnight. A text must match the whole format, so
    // "31/12/2024" fails where hours and minutes are expected, and day 32 fails although its shape
    // is right.
    const Case cases[] = {
        {"31/12/2024 23:59", kDataHora, QDateTime(QDate(2024, 12, 31), QTime(23, 59))},
        {"05/03/2024", "dd/MM/yyyy", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"abcdefgh", kDataHora, std::nullopt},
        {"31/12/2024", kDataHora, std::nullopt},
        {"32/01/2024", "dd/MM/yyyy", std::nullopt},
        {"", "dd/MM/yyyy", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DateTimeFieldWidget::tryParse(c.text, c.format), c.expected);
    }
    EXPECT_EQ(DateTimeFieldWidget::tryFormat(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 45)), kDataHora),
              QStringLiteral("05/03/2024 09:07"));
    EXPECT_EQ(DateTimeFieldWidget::tryFormat(std::nullopt, kDataHora), QString());
    // An invalid date-time inside a filled optional is a different input from no value, yet both
    // must show as empty text.
    EXPECT_EQ(DateTimeFieldWidget::tryFormat(QDateTime(), kDataHora), QString());

    const QDateTime fimDoDia = DateTimeFieldWidget::combine(QDate(2024, 5, 10), {23, 59, 59});
    EXPECT_EQ(fimDoDia, QDateTime(QDate(2024, 5, 10), QTime(23, 59, 59)));
    // Comparing two date-times compares moments, so the equality above would also accept the same
    // moment expressed in another time spec; the spec needs its own check.
    EXPECT_EQ(fimDoDia.timeSpec(), Qt::LocalTime);
}

class DateTimeFieldTest : public DialogScreenTest {
protected:
    // A page with a plain field before the date field, so the keyboard can move onto it.
    DateTimeFieldWidget* showField(DateTimeFieldWidget::Options options) {
        QVBoxLayout* column = emptyColumn(page(), 32);
        form_ = new FormWidget;
        auto* fields = new QVBoxLayout(form_);
        auto* cupom = new TextFormFieldWidget({.label = QStringLiteral("Código do cupom")});
        before_ = cupom->lineEdit();
        fields->addWidget(cupom);
        options.key = QStringLiteral("Data");
        // The format and decoration are filled in when the test left them empty, so a test can
        // bring its own; the key is replaced in either case.
        if (options.format.isEmpty()) options.format = kDataHora;
        if (options.decoration.labelText.isEmpty()) options.decoration = DefaultStyles::inputDecoration(QStringLiteral("Válido até"));
        field_ = new DateTimeFieldWidget(std::move(options));
        fields->addWidget(field_);
        fields->addStretch(1);
        column->addWidget(form_);
        form_->show();
        return field_;
    }
    QLineEdit* edit() const { return field_->lineEdit(); }

    FormWidget* form_ = nullptr;
    QLineEdit* before_ = nullptr;
    DateTimeFieldWidget* field_ = nullptr;
};

// Covers the whole round trip: Tab moves the focus onto the field, the picker runs, its answer is
// formatted into the text, and the value is what that text reads back as.
TEST_F(DateTimeFieldTest, KeyboardFocusOpensThePickerOnceAndTheTextHoldsWhatTheFormatShows) {
    int calls = 0;
    std::vector<DateTimeFieldWidget::Value> changes;
    DateTimeFieldWidget::Options options;
    options.picker = [&](QWidget*, const DateTimeFieldWidget::Value& current) -> DateTimeFieldWidget::Value {
        ++calls;
        EXPECT_TRUE(field_->pickerShowing());
        // Focusing the field again while the picker shows must not open a second one.
        edit()->setFocus();
        // Running the event loop inside the picker gives a queued second opening the chance to
        // happen while the first still shows; it would raise the call count.
        QApplication::processEvents();
        QApplication::processEvents();
        // On the second call the field already holds the first answer, so an empty current value
        // is expected just once.
        if (calls == 1) {
            EXPECT_FALSE(current.has_value());
        }
        return QDateTime(QDate(2024, 12, 31), QTime(23, 59, 42));
    };
    options.onChanged = [&](const DateTimeFieldWidget::Value& value) { changes.push_back(value); };
    showField(std::move(options));
    before_->setFocus();
    ScreenTest::press(before_, Qt::Key_Tab);
    // Both parts are needed: the count rises as the picker starts, while the text and value are
    // settled after it has returned.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return calls >= 1 && !field_->pickerShowing(); }));
    // The condition is never true, so this simply lets the event loop run for the given time and a
    // late extra opening would be counted below.
    ScreenTest::waitFor([] { return false; }, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(edit()->text(), QStringLiteral("31/12/2024 23:59"));
    ASSERT_TRUE(field_->value());
    EXPECT_EQ(*field_->value(), QDateTime(QDate(2024, 12, 31), QTime(23, 59))) << "no seconds: the text has none";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(edit()->hasFocus()) << "no caret stays in the field";

    // The next tap opens it again.
    ScreenTest::click(edit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return calls == 2 && !field_->pickerShowing(); }));
    ScreenTest::waitFor([] { return false; }, 100);
    EXPECT_EQ(calls, 2);
    // The picker answers 23:59:42 while the field holds 23:59:00. Both show as "31/12/2024 23:59",
    // so the value stays the same and no second change is reported.
    EXPECT_EQ(changes.size(), 1u) << "answering the same value changes nothing";
}

TEST_F(DateTimeFieldTest, PickerAnswersCallerTextAndResetDriveTheValue) {
    // Two levels of optional tell two answers apart: an empty outer one makes the picker hand back
    // the current value, as a cancel does, and an outer one holding an empty value makes it answer
    // none.
    std::optional<DateTimeFieldWidget::Value> answer;
    std::vector<DateTimeFieldWidget::Value> changes;
    DateTimeFieldWidget::Options options;
    options.picker = [&](QWidget*, const DateTimeFieldWidget::Value& current) { return answer ? *answer : current; };
    options.onChanged = [&](const DateTimeFieldWidget::Value& value) { changes.push_back(value); };
    showField(std::move(options));

    // The caller writes a date as text: the value follows.
    edit()->setText(QStringLiteral("05/03/2024 09:07"));
    ASSERT_TRUE(field_->value());
    EXPECT_EQ(*field_->value(), QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    edit()->setText(QStringLiteral("amanhã"));
    EXPECT_FALSE(field_->value()) << "a text the format cannot read gives no value";
    edit()->setText(QStringLiteral("05/03/2024 09:07"));

    // Cancelling (the current value comes back) leaves the field as it was.
    ScreenTest::click(edit());
    ScreenTest::waitFor([] { return false; }, 100);
    EXPECT_EQ(edit()->text(), QStringLiteral("05/03/2024 09:07"));
    // The three changes come from the texts written above: a date, then none for the unreadable
    // word, then the date again. The cancelled picker added nothing.
    EXPECT_EQ(changes.size(), 3u);

    // A picker that answers none empties the field.
    answer = DateTimeFieldWidget::Value{};
    ScreenTest::click(edit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return edit()->text().isEmpty(); }));
    EXPECT_FALSE(field_->value());
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_FALSE(changes.back());

    edit()->setText(QStringLiteral("01/01/2025 08:00"));
    // Dropping the earlier reports makes sure that the last one examined below comes from the
    // reset.
    changes.clear();
    field_->reset();
    EXPECT_EQ(edit()->text(), QString());
    EXPECT_FALSE(field_->value());
    // The number of reports is left open here; what counts is that the reset reports something and
    // ends with no value.
    ASSERT_FALSE(changes.empty());
    EXPECT_FALSE(changes.back());
}

TEST_F(DateTimeFieldTest, ClearButtonShowsWithTextOrFocusAndNeverBesideAnEndIconOfTheDecoration) {
    bool cleared = false;
    DateTimeFieldWidget::Options options;
    options.picker = [](QWidget*, const DateTimeFieldWidget::Value& current) { return current; };
    // The lambda reads field_ when the button is clicked, so it can be written before showField
    // has created the field.
    options.clearButton = clearButton([&] {
        cleared = true;
        field_->reset();
    });
    showField(std::move(options));
    EXPECT_FALSE(field_->clearButtonShown());
    edit()->setText(QStringLiteral("24/12/2024 18:00"));
    EXPECT_TRUE(field_->clearButtonShown());
    ScreenTest::saveScreenshot(QStringLiteral("date_time_field_with_clear_button"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn limpar")));
    EXPECT_TRUE(cleared);
    EXPECT_EQ(edit()->text(), QString());
    // The reset emptied the text and the field does not have the focus, so neither reason to show
    // the button remains.
    EXPECT_FALSE(field_->clearButtonShown());

    DateTimeFieldWidget::Options withIcon;
    withIcon.picker = [](QWidget*, const DateTimeFieldWidget::Value& current) { return current; };
    withIcon.clearButton = clearButton();
    withIcon.decoration = DefaultStyles::inputDecoration(QStringLiteral("Válido até"));
    // The second field has both a clear button and an end icon. Its text alone would bring up the
    // button, so its absence shows that the icon takes precedence.
    withIcon.decoration.suffixIcon = QIcon(AppIcons::pending(20, AppTheme::muted()));
    showField(std::move(withIcon));
    edit()->setText(QStringLiteral("24/12/2024 18:00"));
    EXPECT_FALSE(field_->clearButtonShown());
}

TEST_F(DateTimeFieldTest, ValidatorSeesTheValueAndAFailingPickerLeavesTheFieldAsItWas) {
    DateTimeFieldWidget::Options options;
    options.validator = [](const DateTimeFieldWidget::Value& value) {
        return value ? QString() : QStringLiteral("Informe a validade do cupom.");
    };
    options.picker = [](QWidget*, const DateTimeFieldWidget::Value&) -> DateTimeFieldWidget::Value {
        throw AppException(QStringLiteral("Calendário indisponível."));
    };
    showField(std::move(options));
    // The field starts without a value, so the validator returns its message; writing a readable
    // date as text is enough to make the next check pass.
    EXPECT_FALSE(form_->validate());
    EXPECT_EQ(field_->shownError(), QStringLiteral("Informe a validade do cupom."));
    edit()->setText(QStringLiteral("24/12/2024 18:00"));
    EXPECT_TRUE(form_->validate());

    // The callback holds its own share of the string, so the string lives as long as the callback
    // does, whenever the dialog appears.
    auto message = std::make_shared<QString>();
    ScreenTest::whenShown(QStringLiteral("dialog error"), [message](QWidget*) {
        *message = ScreenTest::find<QLabel>(QStringLiteral("DialogMessage"))->text();
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
    });
    ScreenTest::click(edit());
    // Waiting for the message alone would stop while the error dialog is still open; the field is
    // examined after the dialog has gone.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !message->isEmpty() && !Navigator::instance().topDialog(); }));
    EXPECT_EQ(*message, QStringLiteral("Calendário indisponível."));
    EXPECT_EQ(edit()->text(), QStringLiteral("24/12/2024 18:00"));
    // The picker left by an exception, and the showing flag must be cleared on that path too, or
    // the field would still count as busy.
    EXPECT_FALSE(field_->pickerShowing());
}

class DateFormFieldTest : public DialogScreenTest {
protected:
    DateTimeFormFieldWidget* showField(DateTimeFormFieldWidget::Options options) {
        QVBoxLayout* column = emptyColumn(page(), 32);
        form_ = new FormWidget;
        auto* fields = new QVBoxLayout(form_);
        options.key = QStringLiteral("Vencimento");
        options.label = QStringLiteral("Vencimento");
        field_ = new DateTimeFormFieldWidget(std::move(options));
        fields->addWidget(field_);
        fields->addStretch(1);
        column->addWidget(form_);
        form_->show();
        return field_;
    }

    // Acts on the calendar once it is on screen.
    static void onCalendar(std::function<void(QCalendarWidget*)> action) {
        // The cast is unchecked, so the name must belong to a QCalendarWidget.
        ScreenTest::whenShown(QStringLiteral("Calendario"),
                              [action](QWidget* calendar) { action(static_cast<QCalendarWidget*>(calendar)); });
    }

    FormWidget* form_ = nullptr;
    DateTimeFormFieldWidget* field_ = nullptr;
};

TEST_F(DateFormFieldTest, CalendarOpensOnTodayWithinTenYearsAndAPickIsShownAndReported) {
    std::vector<DateTimeFormFieldWidget::Value> changes;
    std::optional<QDate> saved;
    DateTimeFormFieldWidget::Options options;
    options.onChanged = [&](const DateTimeFormFieldWidget::Value& date) { changes.push_back(date); };
    options.onSaved = [&](const DateTimeFormFieldWidget::Value& date) { saved = date; };
    showField(std::move(options));
    EXPECT_EQ(field_->text(), QString());

    const QDate today = QDate::currentDate();
    QDate shownFirst;
    QDate firstDate;
    QDate lastDate;
    // The calendar's state is copied while it is on screen and compared after it has closed. The
    // callback then picks 5 March 2024, which lies in the range as long as the current year is at
    // most 2029.
    onCalendar([&](QCalendarWidget* calendar) {
        shownFirst = calendar->selectedDate();
        firstDate = calendar->minimumDate();
        lastDate = calendar->maximumDate();
        calendar->setSelectedDate(QDate(2024, 3, 5));
        ScreenTest::saveScreenshot(QStringLiteral("date_form_field_calendar"));
        ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok data")));
    });
    ScreenTest::click(field_->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !changes.empty(); }));
    // The field was given no initial date, so the calendar falls back to the day on which the
    // field was made.
    EXPECT_EQ(shownFirst, today);
    EXPECT_EQ(firstDate, QDate(today.year() - 5, 1, 1));
    EXPECT_EQ(lastDate, QDate(today.year() + 5, 1, 1));
    EXPECT_EQ(field_->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(changes.back(), QDate(2024, 3, 5));

    // Cancelling the calendar, opened from the keyboard on the chosen day, changes nothing.
    QDate reopenedOn;
    onCalendar([&](QCalendarWidget* calendar) {
        reopenedOn = calendar->selectedDate();
        // Selecting another day before cancelling makes a wrongly accepted selection visible: the
        // text would become "01/04/2024".
        calendar->setSelectedDate(QDate(2024, 4, 1));
        ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
    });
    field_->lineEdit()->setFocus();
    ScreenTest::press(field_->lineEdit(), Qt::Key_Space);
    // No dialog is open right after the key press either, so a valid reopenedOn is needed to prove
    // that the calendar was shown before its closing is awaited.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return reopenedOn.isValid() && !Navigator::instance().topDialog(); }));
    EXPECT_EQ(reopenedOn, QDate(2024, 3, 5));
    EXPECT_EQ(field_->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(changes.size(), 1u);
    // Saving hands the selected date to onSaved, which after the cancel is still the day picked
    // first.
    form_->save();
    EXPECT_EQ(saved, QDate(2024, 3, 5));
}

TEST_F(DateFormFieldTest, DisabledFieldIgnoresTapsAndRequiredFieldWantsADate) {
    DateTimeFormFieldWidget::Options disabled;
    disabled.enabled = false;
    disabled.initialValue = QDate(2024, 1, 15);
    showField(std::move(disabled));
    EXPECT_EQ(field_->text(), QStringLiteral("15/01/2024"));
    bool opened = false;
    // Should the calendar open after all, the callback records it and closes it, so the rest of
    // the test would not run behind a dialog.
    ScreenTest::ifShown(QStringLiteral("Calendario"), [&](QWidget*) {
        opened = true;
        Navigator::instance().popRoute();
    }, 400);
    ScreenTest::click(field_->lineEdit());
    // The wait outlasts the 400 given to the watch above, so a calendar that opens late within
    // that time is still noticed.
    ScreenTest::waitFor([&] { return opened; }, 500);
    EXPECT_FALSE(opened);

    struct Case {
        bool required;
        DateTimeFormFieldWidget::Value initial;
        QString pageMessage;
        QString expected;
    };
    // The first row fails on the required rule with no page message. The third has a date, so the
    // required rule passes and the page's message is shown. The other two are valid: an optional
    // field may be empty or filled.
    const Case cases[] = {
        {true, std::nullopt, QString(), QStringLiteral("Campo obrigatório")},
        {false, std::nullopt, QString(), QString()},
        {true, QDate(2024, 1, 15), QStringLiteral("Data fora do período."), QStringLiteral("Data fora do período.")},
        {false, QDate(2024, 1, 15), QString(), QString()},
    };
    for (const Case& c : cases) {
        DateTimeFormFieldWidget::Options options;
        options.required = c.required;
        options.initialValue = c.initial;
        options.validator = [message = c.pageMessage](const DateTimeFormFieldWidget::Value&) { return message; };
        showField(std::move(options));
        EXPECT_EQ(form_->validate(), c.expected.isEmpty());
        EXPECT_EQ(field_->shownError(), c.expected);
    }
    // This looks at the field from the last row, which is optional; a required one shows its label
    // with a leading "* ", as the period fields do.
    EXPECT_EQ(field_->labelText(), QStringLiteral("Vencimento"));
}

class PeriodoTest : public DialogLooksTest {};

// The period's validators remember the date each saw last, so the outcome depends on how often the
// form was validated as well as on the dates. The steps below must keep their order and number.
TEST_P(PeriodoTest, EachDateChecksTheOtherAsSeenAtItsLastCheck) {
    QVBoxLayout* column = emptyColumn(page(), 32);
    auto* form = new FormWidget;
    auto* fields = new QVBoxLayout(form);
    std::optional<QDate> dataInicial;
    std::optional<QDate> dataFinal;
    auto* periodo = new PeriodoWidget([&](const std::optional<QDate>& d) { dataInicial = d; },
                                      [&](const std::optional<QDate>& d) { dataFinal = d; });
    fields->addWidget(periodo);
    fields->addStretch(1);
    column->addWidget(form);
    form->show();
    EXPECT_EQ(periodo->campoInicial()->labelText(), QStringLiteral("* Inicial"));
    EXPECT_EQ(periodo->campoFinal()->labelText(), QStringLiteral("* Final"));

    // With both fields empty the validators return early and record nothing, so the next check
    // starts without remembered dates.
    EXPECT_FALSE(form->validate());
    EXPECT_EQ(periodo->campoInicial()->shownError(), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(periodo->campoFinal()->shownError(), QStringLiteral("Campo obrigatório"));

    periodo->campoInicial()->updateDate(QDate(2024, 5, 10));
    periodo->campoFinal()->updateDate(QDate(2024, 5, 1));
    // The start field is checked first and knows no end date, so 10 May passes. The end field then
    // compares 1 May with the recorded 10 May and fails.
    EXPECT_FALSE(form->validate());
    EXPECT_EQ(periodo->campoInicial()->shownError(), QString()) << "the end date was not seen yet";
    EXPECT_EQ(periodo->campoFinal()->shownError(), QStringLiteral("Data final menor que data inicial."));
    // Nothing was edited in between, but 1 May is now remembered as the end date, so the start
    // field fails as well.
    EXPECT_FALSE(form->validate());
    EXPECT_EQ(periodo->campoInicial()->shownError(), QStringLiteral("Data inicial maior que data final."));
    EXPECT_EQ(periodo->campoFinal()->shownError(), QStringLiteral("Data final menor que data inicial."));
    ScreenTest::saveScreenshot(shotName(QStringLiteral("periodo_fora_de_ordem")));

    periodo->campoFinal()->updateDate(QDate(2024, 5, 10));
    // The result is ignored on purpose: the start field still compares with the remembered 1 May
    // and fails, while the end field records 10 May. The next check then sees 10 May on both
    // sides.
    form->validate();
    EXPECT_TRUE(form->validate()) << "equal dates are a period of one day";
    form->save();
    EXPECT_EQ(dataInicial, QDate(2024, 5, 10));
    EXPECT_EQ(dataFinal, QDate(2024, 5, 10));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PeriodoTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));

class DatePickerLooksTest : public DialogLooksTest {};

TEST_P(DatePickerLooksTest, CalendarCardFitsTheWindowAndKeepsTheRange) {
    DatePickerOptions options;
    // The initial day lies seven months before the first allowed one, so the dialog has to move
    // the selection to 1 January 2020.
    options.initialDate = QDate(2019, 6, 1);
    options.firstDate = QDate(2020, 1, 1);
    options.lastDate = QDate(2030, 1, 1);
    options.currentDate = QDate(2025, 7, 18);
    std::optional<QDate> shownFirst;
    ScreenTest::whenShown(QStringLiteral("Calendario"), [&](QWidget* widget) {
        auto* calendar = static_cast<QCalendarWidget*>(widget);
        shownFirst = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2025, 7, 22));
        QWidget* card = ScreenTest::find(QStringLiteral("DatePickerDialog"));
        // The parameter is the window size. The card's corner is mapped to window coordinates, so
        // the check covers its position as well as its size.
        EXPECT_TRUE(QRect(QPoint(), GetParam()).contains(QRect(card->mapTo(card->window(), QPoint()), card->size())));
        ScreenTest::saveScreenshot(shotName(QStringLiteral("date_picker_dialog")));
        // The key goes to the calendar's inner view, found by the object name Qt gives it, because
        // that view handles the keys for the days.
        ScreenTest::press(calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")), Qt::Key_Return);
    });
    // The callback above must already be registered, since await does not return until the dialog
    // has been answered.
    const std::optional<QDate> picked = ScreenTest::await(DatePickerDialog::show(page(), options));
    EXPECT_EQ(shownFirst, QDate(2020, 1, 1)) << "a day before the range gives way to its first day";
    EXPECT_EQ(picked, QDate(2025, 7, 22)) << "Enter picks the selected day";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DatePickerLooksTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
