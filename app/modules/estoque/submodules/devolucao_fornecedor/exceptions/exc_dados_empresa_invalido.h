#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The company data cannot go into a fiscal document; the emission step offers editing it.
class ExcDadosEmpresaInvalido : public AppException {
public:
    using AppException::AppException;
};
