#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// An answer arrived with HTTP status 200 but holds no answer element to read (a proxy's or a
// portal's page, a SOAP fault): unlike a network failure, something did answer the request,
// and SEFAZ may have counted it.
class SefazRespostaIlegivelException : public AppException {
public:
    using AppException::AppException;
};
