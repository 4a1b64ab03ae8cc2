#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A wait for an outside answer (a device, a peer, a worker) that ran out of time.
class TimeoutException : public AppException {
public:
    using AppException::AppException;
};
