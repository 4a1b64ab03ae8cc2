#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// SEFAZ, or the proxy before it, answered with an HTTP status other than 200. The status tells
// a server that is down (5xx) from one that refuses the request (4xx and the rest).
class SefazHttpStatusException : public AppException {
public:
    SefazHttpStatusException(int status, QString message) : AppException(std::move(message)), status_(status) {}

    int status() const { return status_; }
    bool falhaDoServidor() const { return status_ >= 500 && status_ <= 599; }

private:
    int status_;
};
