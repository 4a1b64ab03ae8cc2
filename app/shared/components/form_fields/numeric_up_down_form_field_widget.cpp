/*
 * Keeps a number beside its text in an editable field, with a decrease and an increase button
 * built into the row. Typing and stepping meet in updateValue, which parses the shown text, stores
 * the number, reports real changes through onChanged and refreshes the buttons. Stepping goes
 * through setValue, which clamps, formats and writes the text first, so the number follows what is
 * displayed. The constructor fills in the starting text before it connects textChanged, so that
 * first fill reaches no onChanged through this connection.
 */
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/shared/components/form_fields/numeric_up_down_formatter.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

constexpr int kButtonSize = 24;

// The default chain: anything but digits is dropped before the number formatter sees it.
class DigitsThenNumber : public TextInputFormatter {
public:
    // The limits and decimals go to the inner formatter; this class itself only filters
    // characters, so "1.234,50" reaches it as "123450".
    DigitsThenNumber(double min, double max, int decimals) : number_(min, max, decimals) {}
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) override {
        QString digits;
        for (QChar c : newValue.text) {
            if (c.isDigit()) digits.append(c);
        }
        // Caret offsets from the unfiltered text no longer fit once characters are dropped, so the
        // caret is put at the end.
        return number_.formatEditUpdate(oldValue, TextEditingValue::atEnd(digits));
    }

private:
    NumericUpDownFormatter number_;
};

// A caller's inputFormatter replaces the default chain entirely, digit filter included.
TextFormFieldOptions numericUpDownTextOptions(const NumericUpDownFormFieldWidget::Options& o) {
    return TextFormFieldOptions{
        .label = o.label,
        .required = o.required,
        .enabled = o.enabled,
        .centered = true,
        .validator = o.validator,
        .formatter = o.inputFormatter ? o.inputFormatter
                                      : std::make_shared<DigitsThenNumber>(o.min, o.max, o.decimals),
        .key = o.key,
    };
}

}  // namespace

// The base is built from options before they are moved into options_; reading the parameter after
// that would find emptied members.
NumericUpDownFormFieldWidget::NumericUpDownFormFieldWidget(Options options, QWidget* parent)
    : TextFormFieldWidget(numericUpDownTextOptions(options), parent), options_(std::move(options)) {
    // The buttons' keys act only while the focus is inside this field.
    setProperty("shortcutScope", true);
    if (!options_.text.isEmpty()) {
        showText(options_.text, static_cast<int>(options_.text.size()), static_cast<int>(options_.text.size()));
        value_ = parseValue(options_.text).value_or(0);
    }
    // Runs after the text branch, so initialValue wins when both are given.
    if (options_.initialValue) {
        value_ = *options_.initialValue;
        const QString shown = formatText(value_);
        showText(shown, static_cast<int>(shown.size()), static_cast<int>(shown.size()));
    }
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { updateValue(); });
    lineEdit()->installEventFilter(this);
    // Reserves 24 + 4 = 28 pixels on each side so the number does not run under the buttons.
    lineEdit()->setTextMargins(kButtonSize + 4, 0, kButtonSize + 4, 0);

    auto makeButton = [this](const QString& text, const QString& key, const QString& glyph,
                             QList<ShortcutActivator> activators, double direction) {
        auto* button = new ShortcutButton(
            ShortcutButton::Options{
                .text = text,
                .activators = std::move(activators),
                .onPressed = [this, direction] { setValue(value_ + direction * options_.step); },
                .builder = [key, glyph, text](const QString&, std::function<void()> action) -> QAbstractButton* {
                    auto* b = new QToolButton;
                    b->setObjectName(key);
                    b->setText(glyph);
                    b->setToolTip(text);
                    // A click leaves the focus in the line edit, so the caret or selection that
                    // setValue carries over survives.
                    b->setFocusPolicy(Qt::NoFocus);
                    b->setCursor(Qt::PointingHandCursor);
                    b->setFixedSize(kButtonSize, kButtonSize);
                    QColor colour = AppTheme::current().colors().secondary;
                    colour.setAlphaF(0.8f);
                    // HexArgb keeps the 0.8 alpha in the style sheet; the plain colour name would
                    // lose it.
                    b->setStyleSheet(QStringLiteral("QToolButton { border: none; font-size: 20px; font-weight: 700; color: %1; }"
                                                    "QToolButton:disabled { color: %2; }")
                                         .arg(colour.name(QColor::HexArgb), AppTheme::lightGrey().name()));
                    // An empty action means the button cannot be pressed now, so it starts
                    // disabled and unconnected.
                    b->setEnabled(static_cast<bool>(action));
                    if (action) QObject::connect(b, &QToolButton::clicked, b, [action] { action(); });
                    return b;
                },
                .isActive = [this, direction] { return std::optional<bool>(hasFocus() && canStep(direction)); },
            },
            lineEdit());
        return button;
    };
    decrease_ = makeButton(QStringLiteral("Diminuir"), QStringLiteral("Btn diminuir"), QStringLiteral("−"),
                           {{Qt::Key_Minus}, {Qt::Key_Down, Qt::NoModifier, true}}, -1);
    // Plus is also matched with Shift, and as Shift with the equals key, because keyboards differ
    // in how they report it.
    increase_ = makeButton(QStringLiteral("Aumentar"), QStringLiteral("Btn add"), QStringLiteral("+"),
                           {{Qt::Key_Plus}, {Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_Equal, Qt::ShiftModifier},
                            {Qt::Key_Up, Qt::NoModifier, true}},
                           1);
    trailingRow()->setContentsMargins(4, 0, 4, 0);
    // Decrease goes first and increase last, with whatever the row already holds between them.
    trailingRow()->insertWidget(0, decrease_);
    trailingRow()->addWidget(increase_);
    refreshButtons();
}

// Empty text counts as 0; nullopt means unreadable text, which is different from zero.
std::optional<double> NumericUpDownFormFieldWidget::parseValue(const QString& text) const {
    if (text.isEmpty()) return 0.0;
    try {
        return StringExtension::convertToDouble(text);
    } catch (const FormatException&) {
        // A caller's own chain let through something that is not a number: the value stays.
        return std::nullopt;
    }
}

// Counts the digits after the last comma: "12,50" has size 5 and its comma at 2, giving 2.
int NumericUpDownFormFieldWidget::decimalsTextController() const {
    const QString shown = text();
    const qsizetype comma = shown.lastIndexOf(u',');
    return comma < 0 ? 0 : static_cast<int>(shown.size() - comma - 1);
}

// Keeps the finer precision of the two: with decimals 0 and "1,25" shown, a step of 1 gives
// "2,25".
QString NumericUpDownFormFieldWidget::formatText(double value) const {
    return DoubleExtension::numberFormat(value, std::max(options_.decimals, decimalsTextController()));
}

// Focus on a child counts too, since typing happens in the line edit.
bool NumericUpDownFormFieldWidget::hasFocus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// A partial step is allowed: at 9.5 with max 10 and step 1, increase stays enabled and setValue
// clamps 10.5 to 10.
bool NumericUpDownFormFieldWidget::canStep(double direction) const {
    if (options_.stepsOnlyWithText && text().trimmed().isEmpty()) return false;
    return options_.enabled && (direction < 0 ? value_ > options_.min : value_ < options_.max);
}

bool NumericUpDownFormFieldWidget::hasValue() const { return options_.step == 0 || !text().isEmpty(); }

// Requires min <= max, as std::clamp does. Returns false when the clamped value is already held,
// except with step 0, where the text is rewritten anyway.
bool NumericUpDownFormFieldWidget::setValue(double value) {
    const double clamped = std::clamp(value, options_.min, options_.max);
    if (clamped == value_ && options_.step != 0) return false;
    const QString shown = formatText(clamped);
    const bool wasNegative = std::signbit(value_);
    const bool isNegative = std::signbit(parseValue(shown).value_or(0));
    // Moves the caret with the sign: going from 0 to -1 gives +1, so a caret after "0" lands after
    // "-1"; going back gives -1.
    const int shift = int(isNegative) - int(wasNegative);
    QLineEdit* edit = lineEdit();
    int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    showText(shown, start + shift, end + shift);
    // If textChanged has already updated value_, this pass finds it equal and does not report
    // twice.
    updateValue();
    return true;
}

void NumericUpDownFormFieldWidget::updateValue() {
    const std::optional<double> parsed = parseValue(text());
    // Text that changes without changing the number, such as "1" to "1,0", is not reported.
    if (parsed && *parsed != value_) {
        value_ = *parsed;
        if (options_.onChanged) options_.onChanged(value_);
    }
    // Needed even when the number is unchanged: empty text and "0" both parse to 0 but can differ
    // in button visibility.
    refreshButtons();
}

// An empty field without focus hides both buttons, unless step is 0, which hasValue treats as
// filled.
void NumericUpDownFormFieldWidget::refreshButtons() {
    const bool shown = hasFocus() || (hasValue() && options_.enabled);
    const auto refresh = [&](ShortcutButton* button, bool enabled) {
        if (!button) return;
        if (QAbstractButton* b = button->button()) b->setEnabled(enabled);
        button->setVisible(shown);
    };
    refresh(decrease_, canStep(-1));
    refresh(increase_, canStep(1));
}

bool NumericUpDownFormFieldWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            refreshButtons();
            // After the click that gave the focus has placed the caret.
            if (event->type() == QEvent::FocusIn) {
                // The line edit is the timer's context, so the call is dropped if it is destroyed;
                // focus is checked again because it may have moved on.
                QTimer::singleShot(0, lineEdit(), [this] {
                    if (hasFocus()) lineEdit()->selectAll();
                });
            }
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && options_.onFieldSubmitted) {
                options_.onFieldSubmitted(text());
                // Consumes Enter, so neither the line edit nor the base filter sees it once
                // submitted.
                return true;
            }
        }
    }
    return TextFormFieldWidget::eventFilter(watched, event);
}

// Hands over the stored number, so an emptied field saves 0 and unreadable text saves the last
// number parsed.
void NumericUpDownFormFieldWidget::save() {
    if (options_.onSaved) options_.onSaved(value_);
}
