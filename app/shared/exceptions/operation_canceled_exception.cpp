/*
 * Chooses the shown text on each call and leaves the stored message untouched.
 */
#include "app/shared/exceptions/operation_canceled_exception.h"

#include "pkg_utils/extensions/string_extension.h"

QString OperationCanceledException::text() const {
    return isNullOrWhiteSpace(message()) ? QStringLiteral("Operação cancelada.") : message();
}
