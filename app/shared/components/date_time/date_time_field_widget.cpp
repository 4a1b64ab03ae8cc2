#include "app/shared/components/date_time/date_time_field_widget.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "app/shared/components/dialogs/error_dialog.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {

TextFormFieldOptions dateTimeFieldTextOptions(const DateTimeFieldWidget::Options& options) {
    TextFormFieldOptions text;
    text.label = options.decoration.labelText;
    text.enabled = options.enabled;
    text.readOnly = true;
    text.key = options.key;
    return text;
}

}  // namespace

DateTimeFieldWidget::DateTimeFieldWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(dateTimeFieldTextOptions(options), parent), options_(std::move(options)) {
    QLineEdit* edit = lineEdit();
    focusSink_ = new QWidget(this);
    focusSink_->setObjectName(QStringLiteral("DateTimeFieldFocusSink"));
    focusSink_->setFixedSize(0, 0);
    if (!options_.decoration.suffixIcon.isNull()) {
        endIcon_ = new QLabel(edit);
        endIcon_->setPixmap(options_.decoration.suffixIcon.pixmap(20, 20));
        trailingRow()->addWidget(endIcon_);
    }
    clearButton_ = options_.clearButton;
    if (clearButton_) {
        clearButton_->setParent(edit);
        // A click on the button would otherwise hand the focus to the text box under it and
        // open the picker; the button passes the focus on instead.
        clearButton_->setFocusPolicy(Qt::ClickFocus);
        watchedClearButton_ = clearButton_.data();
        clearButton_->installEventFilter(this);
        trailingRow()->addWidget(clearButton_);
    }
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &DateTimeFieldWidget::handleTextChanged);
    refreshClearButton();
}

QString DateTimeFieldWidget::tryFormat(const Value& dateTime, const QString& format) {
    if (!dateTime || !dateTime->isValid()) return QString();
    return dateTime->toString(format);
}

DateTimeFieldWidget::Value DateTimeFieldWidget::tryParse(const QString& text, const QString& format) {
    if (text.isEmpty()) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, format);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

QDateTime DateTimeFieldWidget::combine(const QDate& date, const TimeOfDayWithSecond& time) {
    return DateTimeUtils::localDateTime(date, QTime(time.hour, time.minute, time.second));
}

bool DateTimeFieldWidget::clearButtonShown() const { return clearButton_ && !clearButton_->isHidden(); }

void DateTimeFieldWidget::reset() {
    value_ = std::nullopt;
    lineEdit()->setText(QString());
    didChange(std::nullopt);
}

QString DateTimeFieldWidget::errorText() const {
    return options_.validator ? options_.validator(value_) : QString();
}

bool DateTimeFieldWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        if (event->type() == QEvent::FocusIn) handleFocusChanged(true);
        if (event->type() == QEvent::FocusOut) handleFocusChanged(false);
    }
    // Compared as plain objects: the button's last events while it is being destroyed come
    // when it is a button no more, and reading it through its typed pointer would be wrong.
    if (watched == watchedClearButton_ && event->type() == QEvent::FocusIn)
        focusSink_->setFocus(Qt::OtherFocusReason);
    return TextFormFieldWidget::eventFilter(watched, event);
}

void DateTimeFieldWidget::handleFocusChanged(bool hasFocus) {
    refreshClearButton();
    if (!hasFocus || hadFocus_) {
        hadFocus_ = hasFocus;
        return;
    }
    hadFocus_ = true;
    // Moving the focus inside its own focus event would leave the text box half-focused, so
    // both the move and the picker wait for the next turn of the event loop.
    QTimer::singleShot(0, this, [this] {
        if (lineEdit()->hasFocus()) focusSink_->setFocus(Qt::OtherFocusReason);
        requestUpdate();
    });
}

void DateTimeFieldWidget::requestUpdate() {
    if (showing_ || !options_.picker) return;
    showing_ = true;
    const QPointer<DateTimeFieldWidget> self(this);
    Value answer;
    try {
        answer = options_.picker(this, value_);
    } catch (const std::exception& error) {
        // A failing picker leaves the field as it was; the operator sees why.
        if (self) {
            showing_ = false;
            ErrorDialog::show(this, error);
        }
        return;
    }
    if (!self) return;
    showing_ = false;
    lineEdit()->setText(tryFormat(answer, options_.format));
}

void DateTimeFieldWidget::handleTextChanged(const QString& text) {
    refreshClearButton();
    if (text != tryFormat(value_, options_.format)) didChange(tryParse(text, options_.format));
}

void DateTimeFieldWidget::didChange(const Value& value) {
    if (options_.onChanged) options_.onChanged(value);
    value_ = value;
    notifyChanged();
}

void DateTimeFieldWidget::refreshClearButton() {
    if (!clearButton_) return;
    const bool show = !endIcon_ && (!lineEdit()->text().isEmpty() || lineEdit()->hasFocus());
    clearButton_->setVisible(show);
}
