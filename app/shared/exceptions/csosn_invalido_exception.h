#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A product of own production was given a tax situation (CSOSN) it cannot have; the
// product table's validation refuses it with this text.
class CSOSNInvalidoException : public AppException {
public:
    inline static const QString kMensagem =
        QStringLiteral("CSOSN inválido para produtos de produção própria.");

    CSOSNInvalidoException() : AppException(kMensagem) {}
};
