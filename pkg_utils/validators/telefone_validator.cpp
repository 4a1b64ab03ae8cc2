/*
 * Counts digits and ignores punctuation, so "(11) 3333-4444" passes with 10; blank text passes,
 * leaving mandatory fields to another rule.
 */
#include "pkg_utils/validators/telefone_validator.h"

#include "pkg_utils/extensions/string_extension.h"

bool TelefoneValidator::hasError(const QString& text) const {
    if (isNullOrWhiteSpace(text)) {
        return false;
    }
    const qsizetype digits = StringExtension::extractNumbers(text).size();
    return digits < 8 || digits > 15;
}

QString TelefoneValidator::getMessage() const { return QStringLiteral("Telefone inválido"); }
