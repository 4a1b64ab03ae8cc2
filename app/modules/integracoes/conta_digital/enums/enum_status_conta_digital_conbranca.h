#pragma once

#include <QString>

// The status of a charge at the digital account; each member's name is the text the account
// sends. Only `pendente` is waited on; `desconhecido` is cancelled with the pending ones.
enum class EnumStatusContaDigitalConbranca {
    pre_autorizado,
    pago,
    cancelado,
    estornado,
    desconhecido,
    chargeback,
    pendente,
};

namespace EnumStatusContaDigitalConbrancaHelper {
// The member whose text is `value`, compared exactly; another text throws AppException
// "Status não encontrado.".
EnumStatusContaDigitalConbranca fromValue(const QString& value);
QString value(EnumStatusContaDigitalConbranca status);
}  // namespace EnumStatusContaDigitalConbrancaHelper
