#include "pkg_utils/validators/custom_validator.h"

CustomValidator::CustomValidator(std::function<bool(const QString&)> hasErrorTest, QString message)
    : hasErrorTest_(std::move(hasErrorTest)), message_(std::move(message)) {}

bool CustomValidator::hasError(const QString& text) const { return hasErrorTest_ && hasErrorTest_(text); }

QString CustomValidator::getMessage() const { return message_; }
