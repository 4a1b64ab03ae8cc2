#pragma once

#include "pkg_utils/validators/validator.h"

// A field that takes either document: more than eleven letters and digits is read as a
// CNPJ, fewer as a CPF. A blank text is accepted.
class CnpjCpfValidator : public Validator {
public:
    bool hasError(const QString& text) const override;
    QString getMessage() const override;
};
