#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/campo_invalido_exception.h"

// A required field of a fiscal XML group left blank.
class CampoObrigatorioException : public CampoInvalidoException {
public:
    explicit CampoObrigatorioException(QString campo);
};
