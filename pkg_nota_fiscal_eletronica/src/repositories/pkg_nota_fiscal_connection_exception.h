#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// A SEFAZ exchange that did not finish within its limit.
class PkgNotaFiscalConnectionException : public AppException {
public:
    inline static const QString kTempoExcedido = QStringLiteral("Tempo de espera de resposta excedido.");
    explicit PkgNotaFiscalConnectionException(QString message = kTempoExcedido) : AppException(std::move(message)) {}
};
