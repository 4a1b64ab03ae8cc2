#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The cash drawer could not be opened as its settings say (no command, a command that is not
// numbers separated by commas).
class GavetaDinheiroException : public AppException {
public:
    using AppException::AppException;
};
