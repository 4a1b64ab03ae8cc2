/*
 * Turns an unmatched enumeration value into an exception; the factory logs message and detail
 * first, then returns the exception for the caller to throw.
 */
#include "app/shared/exceptions/erro_enum_exception.h"

#include "app/shared/utils/logger.h"

ErroEnumException::ErroEnumException(QString detalhe)
    : AppException(kMensagem), detalhe_(std::move(detalhe)) {}

ErroEnumException ErroEnumException::registrada(const QString& enumName, const QString& value) {
    ErroEnumException erro(QStringLiteral("Enum: \"%1\", Value: \"%2\".").arg(enumName, value));
    Logger::saveLogFile(erro.message() + QLatin1Char('\n') + erro.detalhe(), QString(), true);
    return erro;
}
