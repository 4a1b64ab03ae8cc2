#pragma once

#include "pkg_utils/validators/validator.h"

// The text must read as a Brazilian number ("1.234,56"); an empty text does not, an
// absent one is accepted.
class DoubleValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;
};
