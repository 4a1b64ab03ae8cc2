/*
 * Builds the full message first: the base is initialised before the moves take both parameters.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/campo_invalido_exception.h"

CampoInvalidoException::CampoInvalidoException(QString campo, QString mensagem)
    : AppException(mensagem + QStringLiteral("\nCampo: ") + campo),
      campo_(std::move(campo)),
      mensagem_(std::move(mensagem)) {}
