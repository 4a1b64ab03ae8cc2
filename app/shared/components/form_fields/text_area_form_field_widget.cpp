/*
 * Offers the general field's rules for text of several lines, borrowing its static helpers for
 * label, error line, checks and capitals. Typing reaches edited(), which cuts and capitalises the
 * text, writes it back if that changed it, and then tells the caller and the form. The editor's
 * change signal also fires for text set by code, so programmatic_ must be true around each such
 * write, or it would be handled as typing.
 */
#include "app/shared/components/form_fields/text_area_form_field_widget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/components/theme/app_theme.h"

TextAreaFormFieldWidget::TextAreaFormFieldWidget(TextFormFieldOptions options, int lines, QWidget* parent)
    : FormFieldWidget(parent), options_(std::move(options)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    label_ = TextFormFieldWidget::newLabel(options_.enabled, this);
    label_->setText(TextFormFieldWidget::labelFor(options_));
    label_->setVisible(!options_.label.isEmpty());
    column->addWidget(label_);

    edit_ = new QPlainTextEdit(this);
    if (!options_.key.isEmpty()) edit_->setObjectName(options_.key);
    edit_->setReadOnly(options_.readOnly);
    edit_->setEnabled(options_.enabled);
    // Tab moves on to the next field instead of typing a tab character.
    edit_->setTabChangesFocus(true);
    // The theme's padding (8) and border (1) above and below the lines.
    edit_->setFixedHeight(edit_->fontMetrics().lineSpacing() * std::max(1, lines) + 2 * (8 + 1) +
                          2 * int(edit_->document()->documentMargin()));
    column->addWidget(edit_);

    error_ = TextFormFieldWidget::newErrorLabel(this);
    column->addWidget(error_);

    connect(edit_, &QPlainTextEdit::textChanged, this, &TextAreaFormFieldWidget::edited);
}

QString TextAreaFormFieldWidget::text() const { return edit_->toPlainText(); }

void TextAreaFormFieldWidget::setText(const QString& text) {
    programmatic_ = true;
    edit_->setPlainText(text);
    programmatic_ = false;
}

QString TextAreaFormFieldWidget::shownError() const { return error_->text(); }

void TextAreaFormFieldWidget::setFieldEnabled(bool enabled) {
    options_.enabled = enabled;
    label_->setEnabled(enabled);
    edit_->setEnabled(enabled);
}

void TextAreaFormFieldWidget::edited() {
    if (programmatic_) return;
    QString next = edit_->toPlainText();
    // The editor has no length limit of its own, so a longer text, pasted for example, is cut
    // here; 0 means no limit.
    if (options_.maxLength > 0 && next.size() > options_.maxLength) next.truncate(options_.maxLength);
    if (options_.capitalizeSentences) next = TextFormFieldWidget::capitalizeSentences(next);
    // Written back only when needed, because setPlainText() moves the caret and clears the undo
    // history.
    if (next != edit_->toPlainText()) {
        // Same length or shorter: the caret stays where the operator left it, within the text.
        const int caret = std::min(edit_->textCursor().position(), int(next.size()));
        programmatic_ = true;
        edit_->setPlainText(next);
        // textCursor() returns a copy, so the moved cursor must be set again to take effect.
        QTextCursor cursor = edit_->textCursor();
        cursor.setPosition(caret);
        edit_->setTextCursor(cursor);
        programmatic_ = false;
    }
    if (options_.onChanged) options_.onChanged(text());
    notifyChanged();
}

QString TextAreaFormFieldWidget::errorText() const { return TextFormFieldWidget::errorTextOf(options_, text()); }

// An empty message means valid, and it also removes the error border left by an earlier failure.
bool TextAreaFormFieldWidget::validate() {
    const QString message = errorText();
    error_->setText(message);
    edit_->setProperty("invalid", !message.isEmpty());
    edit_->setStyleSheet(message.isEmpty() ? QString()
                                           : QStringLiteral("QPlainTextEdit { border: 2px solid %1; }").arg(AppTheme::error().name()));
    return message.isEmpty();
}

void TextAreaFormFieldWidget::save() {
    if (options_.onSaved) options_.onSaved(text());
}
