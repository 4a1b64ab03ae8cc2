#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A caller passed a value an operation cannot work with (an absent or empty id).
class ArgumentError : public AppException {
public:
    ArgumentError(const QString& name, const QString& detail)
        : AppException(QStringLiteral("Invalid argument(s) (%1): %2").arg(name, detail)),
          name_(name) {}

    static ArgumentError notNull(const QString& name) {
        return ArgumentError(name, QStringLiteral("Must not be null"));
    }

    const QString& name() const { return name_; }

private:
    QString name_;
};
