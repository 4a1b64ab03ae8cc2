#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A document that could not be canonicalised or signed; the message is the operator's text.
class XmlSignatureException : public AppException {
public:
    using AppException::AppException;
};
