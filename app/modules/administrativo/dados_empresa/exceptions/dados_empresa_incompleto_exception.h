#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The company data lacks what an operation needs; the message says what to fill in.
class DadosEmpresaIncompletoException : public AppException {
public:
    using AppException::AppException;
};
