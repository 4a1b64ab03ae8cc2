/*
 * Form rule refusing a field that has been left blank.
 */
#pragma once

#include "pkg_utils/validators/validator.h"

class RequiredValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;
};
