#pragma once

#include "pkg_utils/validators/validator.h"

// Address syntax of the local part (dotted atoms or a quoted string), "@", and a domain of
// two or more labels or a bracketed IPv4/IPv6 literal. A blank text is accepted.
class EmailValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;

    static bool isValidEmail(const QString& text);
};
