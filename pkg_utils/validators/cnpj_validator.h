#pragma once

#include "pkg_utils/validators/validator.h"

// Numeric and alphanumeric CNPJ; a blank text is accepted.
class CnpjValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;

    // Modulo-11 check with each character valued at its code minus 48 ("A" is 17), so the
    // classic all-digit CNPJ and the alphanumeric one share one rule.
    static bool isValidCnpj(const QString& text);
};
