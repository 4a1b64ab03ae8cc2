#pragma once

#include "app/shared/components/form_fields/text_form_field_widget.h"

class QLabel;
class QPlainTextEdit;

// A labelled text field of a form that holds several lines: its label, a box as tall as the
// given number of lines (longer texts scroll inside it), and under it the message of the last
// validation. Takes the options of the one-line field (label, key on the box, rules, hooks,
// sentence capitals, length); a prefix, centring or obscuring has no meaning here.
class TextAreaFormFieldWidget : public FormFieldWidget {
    Q_OBJECT
public:
    TextAreaFormFieldWidget(TextFormFieldOptions options, int lines, QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return edit_; }
    QString text() const;
    // Replaces the text as if it came from the program (not reported as an edit).
    void setText(const QString& text);
    QString shownError() const;
    void setFieldEnabled(bool enabled);

    bool validate() override;
    void save() override;
    QString errorText() const override;

private:
    void edited();

    TextFormFieldOptions options_;
    QLabel* label_;
    QPlainTextEdit* edit_;
    QLabel* error_;
    bool programmatic_ = false;
};
