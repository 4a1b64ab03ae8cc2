#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The operator gave up (a dialog closed without confirming, a payment abandoned). Callers end
// the flow quietly on it; every other failure is shown.
class OperationCanceledException : public AppException {
public:
    explicit OperationCanceledException(QString message = QString())
        : AppException(std::move(message)) {}

    QString text() const override;
};
