#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A failure of an outside web service: its message (may be empty) and, for network and HTTP
// failures, a code (11001 host not found, 7 server unreachable, 101/10051 no network, or the
// HTTP status).
class ApiException : public AppException {
public:
    using AppException::AppException;
};

// The service answered, but with no content.
class NoContentException : public AppException {
public:
    using AppException::AppException;
};
