#pragma once

#include "pkg_utils/validators/validator.h"

// 8 to 15 digits, whatever the punctuation; a blank text is accepted.
class TelefoneValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;
};
