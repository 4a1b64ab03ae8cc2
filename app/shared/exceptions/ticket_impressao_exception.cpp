/*
 * Decides the shown text on each call: the given message, or a general sentence when blank.
 */
#include "app/shared/exceptions/ticket_impressao_exception.h"

#include "pkg_utils/extensions/string_extension.h"

QString TicketImpressaoException::text() const {
    return isNullOrWhiteSpace(message()) ? QStringLiteral("Ocorreu um erro ao imprimir o ticket.")
                                         : message();
}
