#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The sale summary cannot issue a document for the customer the sale names.
class VendaClienteNotaFiscalException : public AppException {
public:
    explicit VendaClienteNotaFiscalException(QString message)
        : AppException(std::move(message)) {}
};
