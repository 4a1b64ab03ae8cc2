/*
 * Builds the corrupted-database failure with or without a database cause; a held cause supplies
 * both texts, and otherwise the base class answers with the fixed message.
 */
#include "app/shared/exceptions/erro_db_corrompido_exception.h"

ErroDbCorrompidoException::ErroDbCorrompidoException() : AppException(kMensagem) {}

ErroDbCorrompidoException::ErroDbCorrompidoException(DatabaseException erroBanco)
    : AppException(kMensagem), erroBanco_(std::move(erroBanco)) {}

QString ErroDbCorrompidoException::text() const {
    return erroBanco_ ? erroBanco_->text() : AppException::text();
}

QString ErroDbCorrompidoException::logText() const {
    return erroBanco_ ? erroBanco_->logText() : AppException::logText();
}
