#pragma once

#include <QCoroTask>
#include <QTime>
#include <optional>

class QWidget;

// The clock the date-time fields open after the calendar: hours and minutes, 24-hour. "OK" or
// Enter picks the time shown; cancelling, Escape or a click outside answers none. The heading
// says which time is asked ("Selecione o horário" when none is given).
class TimePickerDialog {
public:
    static QCoro::Task<std::optional<QTime>> show(QWidget* context, QTime initialTime, QString heading = QString());
};
