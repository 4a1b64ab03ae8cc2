#pragma once

#include <QList>
#include <QString>
#include <optional>

// The statuses the delivery order list can be filtered by, in their declared order. The
// stored values do not follow that order.
enum class EnumDeliveryFilterStatus {
    aguardandoConfirmacao,
    aberto,
    emPreparo,
    prontoParaRetirar,
    prontoParaEntregar,
    saiuParaEntrega,
    recusadoPeloEntregador,
    entregue,
    finalizado,
};

namespace EnumDeliveryFilterStatusHelper {
QList<EnumDeliveryFilterStatus> values();
QString label(EnumDeliveryFilterStatus status);
int value(EnumDeliveryFilterStatus status);
// None for a number no status is stored as.
std::optional<EnumDeliveryFilterStatus> getByValue(int value);
}  // namespace EnumDeliveryFilterStatusHelper
