#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The machine cannot reach the internet, found before an online operation is attempted.
class ConnectionException : public AppException {
public:
    inline static const QString kMessage = QStringLiteral("Sem comunicação com a internet.");
    explicit ConnectionException(QString message = kMessage) : AppException(std::move(message)) {}
};
