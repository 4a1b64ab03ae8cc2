#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "app/shared/components/form_fields/form_field_widget.h"
#include "pkg_utils/masked/text_editing_value.h"
#include "pkg_utils/validators/input_validator.h"

class QLabel;
class QLineEdit;
class QHBoxLayout;
class TextInputFormatter;

struct TextFormFieldOptions {
    QString label{};
    bool required = false;
    bool enabled = true;
    bool readOnly = false;
    bool centered = false;
    bool obscure = false;
    // Rules tried after the required rule; the first that objects gives the message.
    InputValidator::Validators validators{};
    // Replaces the required rule and the validators when given.
    std::function<QString(const QString&)> validator{};
    std::shared_ptr<TextInputFormatter> formatter{};
    std::function<void(const QString&)> onSaved{};
    std::function<void(const QString&)> onChanged{};
    // Each sentence starts with a capital letter as it is typed.
    bool capitalizeSentences = false;
    int maxLength = 0;
    // A short text drawn inside the box before the value ("%").
    QString prefix{};
    QString key{};
};

// A labelled text field of a form: its label (with "* " when required), the text box, and
// under it the message of the last validation. The key names the text box itself, so tests
// and scanners reach the input directly.
class TextFormFieldWidget : public FormFieldWidget {
    Q_OBJECT
public:
    explicit TextFormFieldWidget(TextFormFieldOptions options, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }
    QString text() const;
    // Replaces the text as if it came from the program (formatted, not reported as an edit).
    void setText(const QString& text);
    QString labelText() const;
    QString shownError() const;
    void setRequired(bool required);
    void setLabel(const QString& label);
    void setFieldEnabled(bool enabled);
    // The next edits are shaped by this formatter (a quantity whose unit changed its decimals);
    // the text shown stays until the program or the operator replaces it.
    void setFormatter(std::shared_ptr<TextInputFormatter> formatter) { options_.formatter = std::move(formatter); }

    bool validate() override;
    void save() override;
    QString errorText() const override;

    // Room at the right end of the box for buttons drawn over it.
    QHBoxLayout* trailingRow() const { return trailing_; }

    // What every text field of a form shares: the label above the box, the message line
    // under it, and the capital at the start of each sentence.
    static QLabel* newLabel(bool enabled, QWidget* parent);
    static QLabel* newErrorLabel(QWidget* parent);
    static QString labelFor(const TextFormFieldOptions& options);
    static QString capitalizeSentences(const QString& text);
    static QString errorTextOf(const TextFormFieldOptions& options, const QString& text);

protected:
    // Shows a text the program composed, bypassing the formatter, with the given selection;
    // the formatter's next edit starts from it.
    void showText(const QString& text, int selectionStart, int selectionEnd);

private:
    void edited(const QString& text);
    void refreshLabel();

    TextFormFieldOptions options_;
    QLabel* label_;
    QLineEdit* edit_;
    QLabel* error_;
    QHBoxLayout* trailing_;
    TextEditingValue last_;
    bool formatting_ = false;
};
