#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Ends a worker's operation whose step could not run on the thread its owner lives on: that
// thread's event loop had ended for good (the application is closing) or the owner was
// deleted before the step's turn came. The step did not run.
class OwnerThreadGoneException : public AppException {
public:
    OwnerThreadGoneException()
        : AppException(QStringLiteral("A operação foi interrompida porque a tela foi fechada.")) {}
};
