/*
 * Wraps a library code as an AppException whose text is the code's operator message, and keeps the
 * whole ElginError beside it.
 */
#pragma once

#include "pkg_printer_plugin/elgin_mini_pdv_printer/elgin_error.h"
#include "pkg_utils/exceptions/app_exception.h"

// A negative answer of the mini-PDV's printer library.
class ElginException : public AppException {
public:
    explicit ElginException(int code) : AppException(ElginError::fromCode(code).message, code), error_(ElginError::fromCode(code)) {}
    const ElginError& error() const { return error_; }

private:
    ElginError error_;
};
