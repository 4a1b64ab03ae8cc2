/*
 * Drives a date field whose text box is read-only, so the date changes through updateDate or a
 * pick in the calendar. The event filter turns a left-button release or an opening key into a
 * queued call of dateWidget, which awaits the dialog, stores the pick and then tells onChanged and
 * the base field. selected_ is written in updateDate together with the shown text, so errorText
 * can test the text for the required rule and hand the date to the page's validator.
 */
#include "app/shared/components/date_time/date_time_form_field_widget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "app/shared/components/date_time/date_picker_dialog.h"
#include "pkg_utils/validators/custom_validator.h"
#include "pkg_utils/validators/input_validator.h"

namespace {

TextFormFieldOptions dateTimeFormFieldTextOptions(const DateTimeFormFieldWidget::Options& options) {
    TextFormFieldOptions text;
    text.label = options.label;
    text.required = options.required;
    text.enabled = options.enabled;
    text.readOnly = true;
    text.key = options.key;
    return text;
}

bool opensCalendar(const QKeyEvent* key) {
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_F4 ||
           (key->key() == Qt::Key_Down && key->modifiers().testFlag(Qt::AltModifier));
}

}  // namespace

DateTimeFormFieldWidget::DateTimeFormFieldWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(dateTimeFormFieldTextOptions(options), parent),
      options_(std::move(options)),
      now_(QDateTime::currentDateTime()) {
    lineEdit()->installEventFilter(this);
    lineEdit()->setCursor(options_.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    updateDate(options_.initialValue);
}

void DateTimeFormFieldWidget::updateDate(const Value& date) {
    selected_ = date;
    setText(date ? date->toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

QCoro::Task<> DateTimeFormFieldWidget::dateWidget() {
    // Two taps can queue two calls before the dialog shows; the second ends here.
    if (calendarOpen_) co_return;
    const int year = now_.date().year();
    DatePickerOptions calendar;
    // A field made in 2025 offers 1 January 2020 to 1 January 2030, so the last year has a single
    // day to pick.
    calendar.firstDate = QDate(year - 5, 1, 1);
    calendar.lastDate = QDate(year + 5, 1, 1);
    calendar.initialDate = selected_ ? *selected_ : now_.date();
    calendar.currentDate = now_.date();
    const QPointer<DateTimeFormFieldWidget> self(this);
    calendarOpen_ = true;
    const std::optional<QDate> picked = co_await DatePickerDialog::show(this, calendar);
    // The field may be destroyed while the dialog is awaited, and from then on no member may be
    // touched, not even the flag.
    if (!self) co_return;
    calendarOpen_ = false;
    if (!picked) co_return;
    updateDate(*picked);
    if (options_.onChanged) options_.onChanged(selected_);
    notifyChanged();
}

QString DateTimeFormFieldWidget::errorText() const {
    const QString message = options_.validator ? options_.validator(selected_) : QString();
    // The rule ignores its argument, because the message was already worked out from the date; a
    // non-empty message means failure. The validator is also called without a date, so it must
    // accept none.
    const auto pageRule = std::make_shared<CustomValidator>([message](const QString&) { return !message.isEmpty(); },
                                                            message);
    return InputValidator({pageRule}, options_.required).validate(text());
}

void DateTimeFormFieldWidget::save() {
    if (options_.onSaved) options_.onSaved(selected_);
}

bool DateTimeFormFieldWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && options_.enabled) {
        const bool tapped = event->type() == QEvent::MouseButtonRelease &&
                            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool keyed = event->type() == QEvent::KeyPress && opensCalendar(static_cast<QKeyEvent*>(event));
        if (tapped || keyed) {
            // Opened after the event is done, so the calendar's own event loop never runs
            // inside the text box's event handler.
            QMetaObject::invokeMethod(this, &DateTimeFormFieldWidget::dateWidget, Qt::QueuedConnection);
            return true;
        }
    }
    return TextFormFieldWidget::eventFilter(watched, event);
}
