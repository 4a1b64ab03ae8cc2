/*
 * Fixes the message for a blank field and leaves the rest to CampoInvalidoException.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"

CampoObrigatorioException::CampoObrigatorioException(QString campo)
    : CampoInvalidoException(std::move(campo), QStringLiteral("Campo obrigatório não informado.")) {}
