/*
 * Converts charge statuses to and from their texts by searching one shared table in both
 * directions, so the two conversions cannot disagree.
 */
#include "app/modules/integracoes/conta_digital/enums/enum_status_conta_digital_conbranca.h"

#include <array>
#include <utility>

#include "pkg_utils/exceptions/app_exception.h"

namespace EnumStatusContaDigitalConbrancaHelper {

namespace {
using Status = EnumStatusContaDigitalConbranca;
// A new member needs a row here and a larger array size. Without its row, `fromValue` rejects its
// text and `value` returns an empty string.
constexpr std::array<std::pair<Status, const char*>, 7> kTextos{{
    {Status::pre_autorizado, "pre_autorizado"},
    {Status::pago, "pago"},
    {Status::cancelado, "cancelado"},
    {Status::estornado, "estornado"},
    {Status::desconhecido, "desconhecido"},
    {Status::chargeback, "chargeback"},
    {Status::pendente, "pendente"},
}};
}  // namespace

EnumStatusContaDigitalConbranca fromValue(const QString& texto) {
    for (const auto& [status, nome] : kTextos)
        if (texto == QLatin1String(nome)) return status;
    throw AppException(QStringLiteral("Status não encontrado."));
}

QString value(EnumStatusContaDigitalConbranca status) {
    for (const auto& [membro, nome] : kTextos)
        if (membro == status) return QString::fromLatin1(nome);
    return {};
}

}  // namespace EnumStatusContaDigitalConbrancaHelper
