#include "pkg_utils/validators/input_validator.h"

#include "pkg_utils/validators/required_validator.h"

InputValidator::InputValidator(Validators validators, bool required, QString messageError)
    : validators_(std::move(validators)), required_(required), messageError_(std::move(messageError)) {}

QString InputValidator::validate(const QString& text) const {
    if (required_) {
        const QString message = required(text, messageError_);
        if (!message.isNull()) {
            return message;
        }
    }
    for (const auto& validator : validators_) {
        if (validator->hasError(text)) {
            return validator->getMessage();
        }
    }
    return QString();
}

QString InputValidator::required(const QString& text, const QString& messageError) {
    const RequiredValidator rule;
    if (!rule.hasError(text)) {
        return QString();
    }
    return messageError.isNull() ? rule.getMessage() : messageError;
}
