#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// NF-e emission is switched off in the fiscal settings.
class NfeEmissaoDesabilitadaException : public AppException {
public:
    NfeEmissaoDesabilitadaException()
        : AppException(QStringLiteral("A emissão de notas fiscais está desativada. Acesse as configurações para ativar.")) {}
};
