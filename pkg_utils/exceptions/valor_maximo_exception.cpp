/*
 * Builds the whole message once, at construction, and keeps the number for maximo().
 */
#include "pkg_utils/exceptions/valor_maximo_exception.h"

#include "pkg_utils/extensions/double_extension.h"

ValorMaximoException::ValorMaximoException(double maximo)
    : AppException(QStringLiteral("O valor máximo é ") + DoubleExtension::formatted(maximo)),
      maximo_(maximo) {}
