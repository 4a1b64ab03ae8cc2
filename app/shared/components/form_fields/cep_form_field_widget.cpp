/*
 * Sets up a text field for the postcode, with its mask, label and hooks passed as options to the
 * base class. The check is a static method, so the field's validator and a test without any widget
 * use the same rule.
 */
#include "app/shared/components/form_fields/cep_form_field_widget.h"

#include <QLineEdit>

#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"

CepFormFieldWidget::CepFormFieldWidget(bool required, bool enabled, std::function<void(const QString&)> onSaved,
                                       std::function<void(const QString&)> onChanged, QWidget* parent)
    : TextFormFieldWidget(TextFormFieldOptions{.label = QStringLiteral("CEP"),
                                               .required = required,
                                               .enabled = enabled,
                                               .centered = true,
                                               .validator = [required](const QString& text) {
                                                   // `required` is captured by value because the
                                                   // validator runs long after the constructor's
                                                   // arguments are gone.
                                                   return validateCep(text, required);
                                               },
                                               .formatter = std::shared_ptr<TextInputFormatter>(InputMasked::cep()),
                                               .onSaved = std::move(onSaved),
                                               .onChanged = std::move(onChanged),
                                               .key = QStringLiteral("Cep")},
                          parent) {
    lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
}

// Blanks alone count as missing when required, but as an invalid postcode when optional.
// "01310-10" has 7 digits and is refused; "01310-100" has 8 and passes.
QString CepFormFieldWidget::validateCep(const QString& text, bool required) {
    if (required && text.trimmed().isEmpty()) return InputValidator::required(text);
    if (!required && text.isEmpty()) return QString();
    if (StringExtension::extractNumbers(text).size() < 8) return QStringLiteral("CEP inválido");
    return QString();
}
