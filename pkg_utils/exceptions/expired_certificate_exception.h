#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The company's digital certificate is no longer (or soon no longer) valid.
class ExpiredCertificateException : public AppException {
public:
    using AppException::AppException;
};
