/*
 * Compares the parsed number strictly, so with a maximum of 100 the text "100" passes and "101"
 * fails; blank text passes before any parsing.
 */
#include "pkg_utils/validators/valor_maximo_validator.h"

#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

ValorMaximoValidator::ValorMaximoValidator(double maximo) : maximo_(maximo) {}

bool ValorMaximoValidator::hasError(const QString& text) const {
    return !isNullOrWhiteSpace(text) && StringExtension::convertToDouble(text) > maximo_;
}

QString ValorMaximoValidator::getMessage() const {
    return QStringLiteral("O valor máximo é ") + DoubleExtension::formatted(maximo_);
}
