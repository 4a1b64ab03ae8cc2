#include "pkg_utils/validators/greater_than_validator.h"

#include <cmath>

#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

GreaterThanValidator::GreaterThanValidator(double limite) : limite_(limite) {}

bool GreaterThanValidator::hasError(const QString& text) const {
    if (isNullOrWhiteSpace(text)) {
        return false;
    }
    const double value = StringExtension::convertToDouble(text);
    return !std::isnan(value) && !(value > limite_);
}

QString GreaterThanValidator::getMessage() const {
    return QStringLiteral("O valor deve ser maior que ") + DoubleExtension::formatted(limite_);
}
