/*
 * Runs a labelled one-line input whose text can be reshaped on each keystroke and checked on
 * demand. Typing goes through edited(): capitals, then the formatter, then the write-back to the
 * box, then onChanged and the form. Text from the program enters by setText(), which formats it
 * too, or by showText(), which does not; neither calls onChanged. last_ holds the last accepted
 * text and caret, which a formatter needs as the old value, and formatting_ stops the caret signal
 * from overwriting it while code is changing the box.
 */
#include "app/shared/components/form_fields/text_form_field_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/components/form_fields/eliding_line_edit.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/values/styles/default_styles.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/masked/text_input_formatter.h"

// "oi. tudo bem? 3 casas" becomes "Oi. Tudo bem? 3 casas": spaces keep a sentence start waiting,
// but the digit uses it up. Letters are replaced one for one, so the length and the caret
// positions still hold.
QString TextFormFieldWidget::capitalizeSentences(const QString& text) {
    QString result = text;
    bool start = true;
    for (QChar& c : result) {
        if (start && c.isLetter()) {
            c = c.toUpper();
            start = false;
        } else if (c == u'.' || c == u'!' || c == u'?') {
            start = true;
        } else if (!c.isSpace()) {
            start = false;
        }
    }
    return result;
}

QLabel* TextFormFieldWidget::newLabel(bool enabled, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("FieldLabel"));
    label->setStyleSheet(QStringLiteral("QLabel { font-size: 13px; font-weight: 600; color: %1; } QLabel:disabled { color: %2; }")
                             .arg(AppTheme::muted().name(), AppTheme::lightGrey().name()));
    label->setEnabled(enabled);
    return label;
}

QLabel* TextFormFieldWidget::newErrorLabel(QWidget* parent) {
    auto* error = new QLabel(parent);
    error->setObjectName(QStringLiteral("FieldError"));
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::error().name()));
    // The message line keeps its room so fields do not jump when a message appears.
    error->setMinimumHeight(16);
    return error;
}

QString TextFormFieldWidget::labelFor(const TextFormFieldOptions& options) {
    return DefaultStyles::inputDecoration(options.label, {.required = options.required}).labelText;
}

// A custom validator replaces the whole built-in check, the required rule included, so it must
// test for an empty text itself.
QString TextFormFieldWidget::errorTextOf(const TextFormFieldOptions& options, const QString& text) {
    if (options.validator) return options.validator(text);
    return InputValidator(options.validators, options.required).validate(text);
}

TextFormFieldWidget::TextFormFieldWidget(TextFormFieldOptions options, QWidget* parent)
    : FormFieldWidget(parent), options_(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    label_ = newLabel(options_.enabled, this);
    column->addWidget(label_);

    edit_ = new ElidingLineEdit(this);
    if (!options_.key.isEmpty()) edit_->setObjectName(options_.key);
    edit_->setMinimumHeight(42);
    edit_->setReadOnly(options_.readOnly);
    edit_->setEnabled(options_.enabled);
    if (options_.centered) edit_->setAlignment(Qt::AlignCenter);
    if (options_.obscure) edit_->setEchoMode(QLineEdit::Password);
    if (options_.maxLength > 0) edit_->setMaxLength(options_.maxLength);
    // Laid out inside the edit box, so widgets added to this row later sit over its right end,
    // pushed there by the stretch below.
    trailing_ = new QHBoxLayout(edit_);
    trailing_->setContentsMargins(0, 0, 4, 0);
    trailing_->setSpacing(0);
    if (!options_.prefix.isEmpty()) {
        auto* prefix = new QLabel(options_.prefix, edit_);
        prefix->setObjectName(QStringLiteral("FieldPrefix"));
        prefix->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(AppTheme::muted().name()));
        trailing_->setContentsMargins(10, 0, 4, 0);
        trailing_->addWidget(prefix);
        // The layout does not move the typed text, so this margin keeps it clear of the prefix.
        edit_->setTextMargins(prefix->sizeHint().width() + 6, 0, 0, 0);
    }
    trailing_->addStretch(1);
    column->addWidget(edit_);

    error_ = newErrorLabel(this);
    column->addWidget(error_);

    refreshLabel();
    // textEdited fires for the user's changes only, so the setText() calls on the box do not come
    // back into edited().
    connect(edit_, &QLineEdit::textEdited, this, &TextFormFieldWidget::edited);
    // A caret moved by arrow key or mouse must reach last_ too, or the formatter would get an
    // outdated position with the next edit.
    connect(edit_, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (!formatting_) last_ = TextEditingValue::collapsed(edit_->text(), position);
    });
}

QString TextFormFieldWidget::text() const { return edit_->text(); }

void TextFormFieldWidget::setText(const QString& text) {
    formatting_ = true;
    QString shown = text;
    if (options_.formatter) {
        // A value the program computed as no number (a margin over a cost of nothing shows "∞")
        // leaves the field empty: shown, it would fail the field's own checks and handlers.
        try {
            // The old value is empty here, so a formatter that refuses by returning it, as for a
            // number out of range, leaves the field blank.
            shown = options_.formatter->formatEditUpdate(TextEditingValue{}, TextEditingValue::atEnd(text)).text;
        } catch (const FormatException&) {
            shown.clear();
        }
    }
    edit_->setText(shown);
    // A box nobody types in reads from its start: at the end, a long value shows only its tail.
    if (options_.readOnly) edit_->setCursorPosition(0);
    last_ = TextEditingValue::atEnd(shown);
    formatting_ = false;
    // A form checking as it changes checks a text put in for the operator (a postcode's street)
    // too, or the message of the empty field would stay under the filled one.
    if (autovalidate()) validate();
}

void TextFormFieldWidget::showText(const QString& text, int selectionStart, int selectionEnd) {
    formatting_ = true;
    edit_->setText(text);
    const int length = static_cast<int>(text.size());
    // Positions beyond the text are pulled in: with 5 characters, 2 to 9 selects from 2 to 5.
    const int start = std::clamp(selectionStart, 0, length);
    const int end = std::clamp(selectionEnd, 0, length);
    edit_->setSelection(start, end - start);
    last_ = TextEditingValue::collapsed(edit_->text(), edit_->cursorPosition());
    formatting_ = false;
}

QString TextFormFieldWidget::labelText() const { return label_->text(); }
QString TextFormFieldWidget::shownError() const { return error_->text(); }

// Changes only the label at once; a message already shown stays until the next validate().
void TextFormFieldWidget::setRequired(bool required) {
    options_.required = required;
    refreshLabel();
}

void TextFormFieldWidget::setLabel(const QString& label) {
    options_.label = label;
    refreshLabel();
}

void TextFormFieldWidget::setFieldEnabled(bool enabled) {
    options_.enabled = enabled;
    label_->setEnabled(enabled);
    edit_->setEnabled(enabled);
}

void TextFormFieldWidget::refreshLabel() {
    label_->setText(labelFor(options_));
    label_->setVisible(!options_.label.isEmpty());
}

void TextFormFieldWidget::edited(const QString& text) {
    TextEditingValue next = TextEditingValue::collapsed(text, edit_->cursorPosition());
    if (options_.capitalizeSentences) next.text = capitalizeSentences(next.text);
    if (options_.formatter) {
        // A key the mask cannot read (a letter in a price) is refused, leaving the field as it was:
        // letting the mask's failure out of this handler would end the program.
        try {
            next = options_.formatter->formatEditUpdate(last_, next);
        } catch (const FormatException&) {
            next = last_;
        }
    }
    // Rewritten only if something differs, since setText() drops the undo history and sends the
    // caret to the end; the caret is therefore set after the text.
    if (next.text != text || next.caret() != edit_->cursorPosition()) {
        formatting_ = true;
        edit_->setText(next.text);
        edit_->setCursorPosition(static_cast<int>(next.caret()));
        formatting_ = false;
    }
    last_ = TextEditingValue::collapsed(edit_->text(), edit_->cursorPosition());
    // Reached after a refused edit as well, then with the text unchanged.
    if (options_.onChanged) options_.onChanged(edit_->text());
    notifyChanged();
}

QString TextFormFieldWidget::errorText() const { return errorTextOf(options_, text()); }

// Shows the message as well as returning the verdict; errorText() alone leaves the widget
// untouched.
bool TextFormFieldWidget::validate() {
    const QString message = errorText();
    error_->setText(message);
    edit_->setProperty("invalid", !message.isEmpty());
    edit_->setStyleSheet(message.isEmpty() ? QString()
                                           : QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(AppTheme::error().name()));
    return message.isEmpty();
}

// Reports the text without checking it; validate() has to be called separately.
void TextFormFieldWidget::save() {
    if (options_.onSaved) options_.onSaved(text());
}
