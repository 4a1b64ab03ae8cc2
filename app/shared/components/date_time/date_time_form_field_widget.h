#pragma once

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <functional>
#include <optional>

#include "app/shared/components/form_fields/text_form_field_widget.h"

// The standard date field of the forms: the date as day/month/year, chosen only in the
// calendar, which a tap (or Space, F4, Alt+Down) opens while the field is enabled. The
// calendar offers the ten years around the year the field was made in.
class DateTimeFormFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    using Value = std::optional<QDate>;

    struct Options {
        QString label{};
        bool required = false;
        bool enabled = true;
        Value initialValue{};
        std::function<void(const Value&)> onSaved{};
        // Called after each pick in the calendar.
        std::function<void(const Value&)> onChanged{};
        // The page's own rule; a required field without a date fails before it is asked.
        std::function<QString(const Value&)> validator{};
        QString key{};
    };

    explicit DateTimeFormFieldWidget(Options options, QWidget* parent = nullptr);

    const Value& selected() const { return selected_; }
    // Shows `date` (empty text for none) and makes it the selected one.
    void updateDate(const Value& date);
    // Opens the calendar; a pick replaces the date and is reported, a cancel changes nothing.
    QCoro::Task<> dateWidget();

    QString errorText() const override;
    void save() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Options options_;
    // When the field was made: the calendar's today and the middle of its range.
    QDateTime now_;
    Value selected_;
    bool calendarOpen_ = false;
};
