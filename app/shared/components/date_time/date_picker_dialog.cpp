/*
 * Builds a themed calendar under a label that spells out the selected day, and shows both in a
 * dialog. show() is a coroutine: it wires the widgets, launches the route and resumes when the
 * route closes. The OK button and the calendar's own activation share one closure, which closes
 * the route with the selected date; a route that closes without an answer yields no date.
 */
#include "app/shared/components/date_time/date_picker_dialog.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTextCharFormat>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace date_picker_dialog {

const QLocale& ptBr() {
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

// The quotes keep the d of "de" from being read as a day field. Qt's Portuguese day names start in
// lower case, so 5 March 2024 comes out as "terça-feira, 5 de março de 2024" and gets its capital
// here. An invalid date gives empty text, which has no first letter to change.
QString longDate(const QDate& date) {
    QString text = ptBr().toString(date, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// Writes the alpha as 0 to 255, which style sheets accept; QColor::name() would drop it by
// default.
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// The calendar comes back without a parent, so the caller has to place it in a layout or own it.
QCalendarWidget* calendar(const DatePickerOptions& options) {
    const AppTheme::Colors& colors = AppTheme::current().colors();
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("Calendario"));
    calendar->setLocale(ptBr());
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setDateRange(options.firstDate, options.lastDate);
    // std::clamp needs firstDate to be no later than lastDate. With a range of 1 to 31 March, an
    // initial 5 April selects 31 March.
    calendar->setSelectedDate(std::clamp(options.initialDate, options.firstDate, options.lastDate));
    calendar->setMinimumSize(340, 300);

    // Weekends are ordinary days at a shop's counter; only today stands out.
    calendar->setWeekdayTextFormat(Qt::Saturday, QTextCharFormat());
    calendar->setWeekdayTextFormat(Qt::Sunday, QTextCharFormat());
    QTextCharFormat header;
    header.setForeground(AppTheme::muted());
    header.setFontWeight(QFont::DemiBold);
    calendar->setHeaderTextFormat(header);
    QTextCharFormat today;
    today.setForeground(colors.primary);
    today.setFontWeight(QFont::Bold);
    today.setFontUnderline(true);
    // The marked day comes from the caller, not from the clock.
    calendar->setDateTextFormat(options.currentDate, today);

    const QPixmap back = AppIcons::arrowBack(20, AppTheme::onSurface());
    // These are the names Qt gives the calendar's inner buttons. Should a lookup find nothing,
    // that button keeps its default arrow.
    if (auto* previous = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setIcon(back);
    // The back arrow is mirrored left to right, so one icon serves both directions.
    if (auto* next = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setIcon(back.transformed(QTransform().scale(-1, 1)));

    // The placeholders follow the argument order below; %1, the surface colour, serves both the
    // navigation bar and the day grid.
    calendar->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: %1; }\n"
                       "QCalendarWidget QToolButton { background: transparent; border: none; "
                       "border-radius: 8px; padding: 6px 10px; font-size: 15px; font-weight: 700; color: %2; }\n"
                       "QCalendarWidget QToolButton:hover { background: %3; }\n"
                       "QCalendarWidget QToolButton::menu-indicator { image: none; }\n"
                       "QCalendarWidget QSpinBox { font-size: 15px; font-weight: 700; border: none; }\n"
                       "QCalendarWidget QAbstractItemView { background: %1; font-size: 15px; outline: none; "
                       "selection-background-color: %4; selection-color: %5; }\n"
                       "QCalendarWidget QAbstractItemView:disabled { color: %6; }\n")
            .arg(rgba(AppTheme::surface()), rgba(AppTheme::onSurface()), rgba(AppTheme::background()),
                 rgba(colors.primary), rgba(colors.fontInPrimary), rgba(AppTheme::lightGrey())));
    return calendar;
}

}  // namespace date_picker_dialog

QCoro::Task<std::optional<QDate>> DatePickerDialog::show(QWidget* context, DatePickerOptions options) {
    using namespace date_picker_dialog;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* shown = new QLabel(content);
    shown->setObjectName(QStringLiteral("DataSelecionada"));
    shown->setProperty("role", QStringLiteral("bodyLarge"));
    shown->setStyleSheet(QStringLiteral("font-weight: 600;"));
    column->addWidget(shown);
    QCalendarWidget* days = calendar(options);
    column->addWidget(days);
    // Set by hand once, because selectionChanged reports later changes and not the day already
    // selected.
    shown->setText(longDate(days->selectedDate()));
    QObject::connect(days, &QCalendarWidget::selectionChanged, shown,
                     [shown, days] { shown->setText(longDate(days->selectedDate())); });

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("DatePickerDialog"));
    QPointer<DialogRoute> self(route);
    // Reads the selection at the moment of closing, so it takes the day last chosen. The guarded
    // pointer makes a call after the route is gone do nothing.
    auto pick = [self, days] {
        if (self) self->closeRoute(days->selectedDate());
    };
    // Enter or a double click activates a day; a single click just changes the selection and the
    // label.
    QObject::connect(days, &QCalendarWidget::activated, route, pick);

    DefaultDialogOptions frame;
    frame.key = QStringLiteral("DatePickerDialog");
    frame.title = QStringLiteral("Selecione a data");
    frame.width = 400;
    frame.scrollable = false;
    frame.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("btn ok data"), pick)};
    route->setCard(new DefaultDialog(content, frame));
    // With the focus on the calendar, the arrow keys and Enter work without a click first.
    days->setFocus();
    // Suspends here until the route closes; the date read below is the one pick handed to
    // closeRoute().
    const RouteAnswer result = co_await DialogRoute::launch(route);
    if (!result) co_return std::nullopt;
    co_return result->toDate();
}
