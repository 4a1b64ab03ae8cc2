/*
 * Carries one fixed Portuguese text that tells the operator to free storage and try again, so
 * whoever raises it passes no message.
 */
#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// SQLite answered "database or disk full".
class DbSemEspacoException : public AppException {
public:
    DbSemEspacoException()
        : AppException(QStringLiteral(
              "O armazenamento do dispositivo está cheio. Para continuar executando essa "
              "operação, é necessário liberar mais espaço no armazenamento.\nTente novamente, "
              "excluíndo os arquivos temporários.")) {}
};
