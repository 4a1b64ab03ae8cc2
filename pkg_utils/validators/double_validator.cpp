#include "pkg_utils/validators/double_validator.h"

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

bool DoubleValidator::hasError(const QString& text) const {
    if (text.isNull()) {
        return false;
    }
    try {
        StringExtension::convertToDouble(text);
        return false;
    } catch (const FormatException&) {
        return true;
    }
}

QString DoubleValidator::getMessage() const { return QStringLiteral("Formato inválido"); }
