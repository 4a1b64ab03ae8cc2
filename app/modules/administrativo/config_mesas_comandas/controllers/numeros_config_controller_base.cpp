/*
 * Stops a bad range with an AppException before adicionar or remover touches the list.
 */
#include "app/modules/administrativo/config_mesas_comandas/controllers/numeros_config_controller_base.h"

#include "pkg_utils/exceptions/app_exception.h"

void NumerosConfigControllerBase::validarFaixa(int inicial, int final_) {
    if (inicial < 1) throw AppException(QStringLiteral("Numeração inicial deve ser maior que zero."));
    // Has to come before the length check: 5 to 3 counts as -1 numbers and would pass it.
    if (final_ < inicial)
        throw AppException(QStringLiteral("Numeração final deve ser maior ou igual a numeração inicial."));
    // Both ends count, so 1 to 10000 is accepted and 1 to 10001 refused.
    if (qint64(final_) - qint64(inicial) + 1 > kMaximoNumerosPorFaixa)
        throw AppException(QStringLiteral("Informe uma faixa de até 10.000 números."));
}
