#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The chosen model has no stored document in any series, so there is no span to search.
class NenhumaNotaEmitidaException : public AppException {
public:
    NenhumaNotaEmitidaException() : AppException(QStringLiteral("Nenhuma nota emitida.")) {}
};
