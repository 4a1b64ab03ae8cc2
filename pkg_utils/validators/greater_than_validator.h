#pragma once

#include "pkg_utils/validators/validator.h"

// The number must be strictly greater than the limit (NaN passes). A non-blank text that
// is no number throws FormatException, as ValorMaximoValidator does.
class GreaterThanValidator : public Validator {
public:
    explicit GreaterThanValidator(double limite);

    bool hasError(const QString& text) const override;
    QString getMessage() const override;

private:
    double limite_;
};
