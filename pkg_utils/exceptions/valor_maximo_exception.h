#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A typed amount above what the application accepts. Its text is "O valor máximo é " and
// the maximum in the pt_BR pattern (1000 → "O valor máximo é 1.000").
class ValorMaximoException : public AppException {
public:
    explicit ValorMaximoException(double maximo);

    double maximo() const { return maximo_; }

private:
    double maximo_;
};
