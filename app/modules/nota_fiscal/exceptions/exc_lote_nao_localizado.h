#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Status 106: SEFAZ does not know the batch.
class ExcLoteNaoLocalizado : public AppException {
public:
    ExcLoteNaoLocalizado() : AppException(QStringLiteral("Lote não localizado.")) {}
};
