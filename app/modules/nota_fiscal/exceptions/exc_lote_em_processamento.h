#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// Status 105: SEFAZ is still processing the batch.
class ExcLoteEmProcessamento : public AppException {
public:
    ExcLoteEmProcessamento() : AppException(QStringLiteral("Lote em processamento.")) {}
};
