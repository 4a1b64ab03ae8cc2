#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Ends an operation the operator cancelled under the loading dialog. Error sinks show nothing
// for it; callers that want their own words catch it by its type.
class LoadingDialogCancelException : public AppException {
public:
    explicit LoadingDialogCancelException(
        QString message = QStringLiteral("Ação cancelada pelo usuário."))
        : AppException(std::move(message)) {}
};
