#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "pkg_utils/validators/validator.h"

// The validation of one form field: an optional required rule, then the validators in
// order; the first one that objects gives the message shown under the field.
class InputValidator {
public:
    using Validators = std::vector<std::shared_ptr<const Validator>>;

    explicit InputValidator(Validators validators = {}, bool required = false,
                            QString messageError = QString());

    // The message to show, or a null QString when the text is accepted.
    QString validate(const QString& text) const;

    // Required rule alone: `messageError` (or "Campo obrigatório" when null) for a blank text.
    static QString required(const QString& text, const QString& messageError = QString());

    const Validators& validators() const { return validators_; }
    bool isRequired() const { return required_; }
    const QString& messageError() const { return messageError_; }

private:
    Validators validators_;
    bool required_;
    QString messageError_;
};
