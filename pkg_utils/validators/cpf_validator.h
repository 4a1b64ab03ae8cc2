#pragma once

#include "pkg_utils/validators/validator.h"

// An absent or empty text is accepted; anything else (spaces too) must be a valid CPF.
class CpfValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;

    // Modulo-11 check of the digits of the text, punctuation ignored.
    static bool isValidCpf(const QString& text);
};
