#pragma once

#include <QDateTime>
#include <QPointer>
#include <functional>
#include <optional>

#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/time/time_of_day_with_second.h"
#include "app/shared/values/styles/default_styles.h"

class QAbstractButton;
class QLabel;

// A form field whose value is a date-time shown in the caller's format. Nothing can be typed
// into it: taking the focus (a tap or the keyboard) runs the caller's picker once and the
// field shows what it answers. The value is always what the shown text reads back as, so a
// caller that writes a date as text into the field also sets its value.
class DateTimeFieldWidget : public TextFormFieldWidget {
    Q_OBJECT
public:
    using Value = std::optional<QDateTime>;
    // Asked for a new value with the current one; answering the current value keeps it and
    // none empties the field.
    using Picker = std::function<Value(QWidget* context, const Value& current)>;

    struct Options {
        // Its label names the field; an end icon of its own hides the clear button.
        InputDecoration decoration{};
        // Qt date-time pattern used both ways, such as "dd/MM/yyyy" or "dd/MM/yyyy HH:mm".
        QString format{};
        Picker picker{};
        // Shown at the end of the field while it holds text or has the focus; the field owns
        // it, its action is the caller's.
        QAbstractButton* clearButton = nullptr;
        std::function<QString(const Value&)> validator{};
        bool enabled = true;
        std::function<void(const Value&)> onChanged{};
        QString key{};
    };

    explicit DateTimeFieldWidget(Options options, QWidget* parent = nullptr);

    // "" for none or a date-time that cannot be shown in `format`.
    static QString tryFormat(const Value& dateTime, const QString& format);
    // None for an empty text or one that does not match `format`.
    static Value tryParse(const QString& text, const QString& format);
    // The local date-time of `date` at `time` (a period ends a day at 23:59:59).
    static QDateTime combine(const QDate& date, const TimeOfDayWithSecond& time);

    const Value& value() const { return value_; }
    bool pickerShowing() const { return showing_; }
    bool clearButtonShown() const;
    // Back to no value and an empty text, reported to onChanged.
    void reset();

    QString errorText() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleFocusChanged(bool hasFocus);
    void handleTextChanged(const QString& text);
    void requestUpdate();
    void didChange(const Value& value);
    void refreshClearButton();

    Options options_;
    Value value_;
    QPointer<QAbstractButton> clearButton_;
    // The button this field filters, known only by identity.
    const QObject* watchedClearButton_ = nullptr;
    QLabel* endIcon_ = nullptr;
    // Takes the focus from the text box at once, so no caret stays and the next tap on the
    // box gains the focus (and opens the picker) again.
    QWidget* focusSink_;
    bool hadFocus_ = false;
    bool showing_ = false;
};
