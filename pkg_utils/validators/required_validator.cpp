/*
 * Reports an error when the text is null, empty or only white space.
 */
#include "pkg_utils/validators/required_validator.h"

#include "pkg_utils/extensions/string_extension.h"

bool RequiredValidator::hasError(const QString& text) const { return isNullOrWhiteSpace(text); }

QString RequiredValidator::getMessage() const { return QStringLiteral("Campo obrigatório"); }
