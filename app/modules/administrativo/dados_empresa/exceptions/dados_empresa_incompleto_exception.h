#pragma once

#include <exception>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/exceptions/falha_do_tipo.h"

// The company data lacks what an operation needs; the message says what to fill in.
class DadosEmpresaIncompletoException : public AppException {
public:
    using AppException::AppException;

    // Whether `falha` is one: the screens that catch it offer to open the company data.
    static bool em(const std::exception_ptr& falha) { return falhaDoTipo<DadosEmpresaIncompletoException>(falha); }
};
