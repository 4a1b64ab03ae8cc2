#pragma once

#include <QCoroTask>

#include <QDate>
#include <optional>

class QWidget;

struct DatePickerOptions {
    // Selected and shown when the calendar opens; a day outside the range gives way to the
    // nearest day inside it.
    QDate initialDate;
    QDate firstDate;
    QDate lastDate;
    // The day marked as today.
    QDate currentDate;
};

// The calendar the date fields open: a month at a time in pt_BR, Sunday first, days outside
// the range not selectable. "OK", Enter or a double click on a day picks it; cancelling,
// Escape or a click outside answers none.
class DatePickerDialog {
public:
    static QCoro::Task<std::optional<QDate>> show(QWidget* context, DatePickerOptions options);
};
