#pragma once

#include "pkg_utils/validators/validator.h"

// The number must not exceed the maximum. A non-blank text that is no number throws
// FormatException: put a DoubleValidator first or mask the field to numbers.
class ValorMaximoValidator : public Validator {
public:
    explicit ValorMaximoValidator(double maximo);

    bool hasError(const QString& text) const override;
    QString getMessage() const override;

private:
    double maximo_;
};
